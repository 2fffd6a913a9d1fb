// The page around the game. It carries out what the front-end asks for (build and change the
// windows' elements, show message boxes, keep the save folder in the browser's storage) and
// reports what the player does, one event at a time. It decides nothing about the game.
// Built into volna.js ahead of the module's own code, so `Module` is being set up here.

(function () {
  'use strict';

  const kSaveDirectory = '/save';
  const kSaveFile = kSaveDirectory + '/save.dat';
  const kLargestSave = 16 * 1024 * 1024;  // the reader reads no more than this
  const kClientWidth = 9705;
  const kClientHeight = 6585;
  const kTitleBar = 435;  // twips; 29 pixels at scale 1
  const kTwipsPerPixel = 15;
  // A label's flags and a box's flags, as the front-end sends them.
  const kBrush = 1, kCentre = 2, kGrows = 4, kButton = 8, kHighlights = 16;
  const kMultiline = 1, kReadOnly = 2;
  const kFamilies = {
    gothic: '"Volna Gothic", "IPAPGothic", "ＭＳ Ｐゴシック", "MS PGothic", "Hiragino Kaku Gothic ProN", ' +
            '"Noto Sans CJK JP", "Noto Sans JP", sans-serif',
    brush: '"Volna Brush", "AoyagiKouzanFontT", "HGP行書体", "Volna Gothic", serif',
  };
  const svgNS = 'http://www.w3.org/2000/svg';

  const decoder = new TextDecoder('utf-8');
  const windows = new Map();  // model instance → {id, el, client, controls}
  let desk = null;            // where the windows stand
  let frontId = 0;            // the active window, where keys go
  let frontZ = 0;
  let clientRect = null;      // the shown client area on the page, while nothing moves it
  let running = false;
  let measurer = null;

  // --- the font measurements that lay out a caption as the desktop does ---

  function family(flags) { return flags & kBrush ? kFamilies.brush : kFamilies.gothic; }

  // Width and line spacing of text in a font `size` twips high, in twips.
  function measure(text, size, flags) {
    if (!measurer) measurer = document.createElement('canvas').getContext('2d');
    measurer.font = `${size}px ${family(flags)}`;
    const m = measurer.measureText(text);
    const spacing = m.fontBoundingBoxAscent !== undefined
      ? m.fontBoundingBoxAscent + m.fontBoundingBoxDescent : 1.2 * size;
    return {width: m.width, spacing};
  }

  // A label grows to fit its caption and moves left rather than out of the window; a one-line
  // caption that is too wide for a label of one line is squeezed (down to half its width)
  // instead of breaking below it, where it could not be seen.
  function layOut(c) {
    const text = c.text;
    if (c.flags & kGrows) {
      const natural = text ? measure(text, c.font, c.flags).width : 0;
      const width = Math.max(c.width, natural);
      const left = Math.min(c.left, kClientWidth - width);
      setVar(c.el, '--w', width);
      setVar(c.el, '--l', left);
      return;
    }
    let squeeze = 1, oneLine = false;
    if (text && !text.includes('\n')) {
      const m = measure(text, c.font, c.flags);
      if (c.height < 2 * m.spacing) {
        oneLine = true;
        if (m.width > c.width) squeeze = Math.max(0.5, c.width / m.width);
      }
    }
    c.el.classList.toggle('one-line', oneLine && squeeze > 0.5);
    if (squeeze < 1) {
      c.span.classList.add('squeezed');
      c.span.style.transform = `scaleX(${squeeze})`;
      setVar(c.span, '--w', c.width / squeeze);
    } else if (c.span.classList.contains('squeezed')) {
      c.span.classList.remove('squeezed');
      c.span.style.transform = '';
    }
  }

  function setVar(el, name, value) {
    const v = String(Math.round(value * 100) / 100);
    if (el.style.getPropertyValue(name) !== v) el.style.setProperty(name, v);
  }

  function place(el, left, top, width, height, font) {
    el.style.cssText = `--l:${left};--t:${top};--w:${width};--h:${height};--f:${font}`;
  }

  function lines(text) { return text.replace(/\r\n?/g, '\n'); }

  // --- what the front-end asks for ---

  const page = Module.page = {
    text(pointer, length) { return decoder.decode(HEAPU8.subarray(pointer, pointer + length)); },

    window(id, name, caption) {
      const el = document.createElement('section');
      el.className = 'window';
      el.hidden = true;
      el.dataset.window = name;
      el.setAttribute('aria-label', caption);
      const bar = document.createElement('div');
      bar.className = 'title-bar';
      const title = document.createElement('span');
      title.className = 'caption';
      title.textContent = caption;
      const close = document.createElement('button');
      close.className = 'close';
      close.type = 'button';
      close.tabIndex = -1;
      close.setAttribute('aria-label', '閉じる');
      close.innerHTML = '<svg viewBox="0 0 10 10" aria-hidden="true"><path d="M2 2L8 8M8 2L2 8"/></svg>';
      bar.append(title, close);
      const client = document.createElement('div');
      client.className = 'client';
      client.tabIndex = -1;
      el.append(bar, client);
      desk.append(el);
      const w = {id, el, client, controls: [], down: null};
      windows.set(id, w);
      listen(w, close);
    },

    label(id, index, path, left, top, width, height, font, flags, help) {
      const w = windows.get(id);
      const el = document.createElement('div');
      el.className = 'label';
      if (flags & kBrush) el.classList.add('brush');
      if (flags & kCentre) el.classList.add('centre');
      if (flags & kGrows) el.classList.add('grows');
      if (flags & kHighlights) el.classList.add('hl');
      el.dataset.control = path;
      place(el, left, top, width, height, font);
      if (flags & kButton) {
        el.setAttribute('role', 'button');
        el.tabIndex = -1;
      }
      if (help) el.setAttribute('aria-description', lines(help));
      const span = document.createElement('span');
      el.append(span);
      w.client.append(el);
      w.controls[index] = {kind: 'label', el, span, left, top, width, height, font, flags, text: ''};
    },

    box(id, index, path, left, top, width, height, font, flags) {
      const w = windows.get(id);
      let el;
      if (flags & kReadOnly) {
        el = document.createElement('div');
        el.className = 'box read-only';
        el.setAttribute('aria-live', 'polite');
        el.addEventListener('scroll', () => { w.controls[index].scrolled = true; }, {passive: true});
      } else {
        el = document.createElement(flags & kMultiline ? 'textarea' : 'input');
        el.className = 'box';
        if (el.type) el.type = 'text';
        el.spellcheck = false;
        el.autocomplete = 'off';
        el.tabIndex = -1;
      }
      el.dataset.control = path;
      place(el, left, top, width, height, font);
      w.client.append(el);
      w.controls[index] = {kind: flags & kReadOnly ? 'text' : 'entry', el};
    },

    list(id, index, path, left, top, width, height, font) {
      const w = windows.get(id);
      const el = document.createElement('select');
      el.className = 'box';
      el.tabIndex = -1;
      el.dataset.control = path;
      place(el, left, top, width, height, font);
      // Stands for a text that is none of the items.
      const none = document.createElement('option');
      none.hidden = true;
      none.disabled = true;
      el.append(none);
      w.client.append(el);
      w.controls[index] = {kind: 'list', el, items: []};
    },

    line(id, index, path, x1, y1, x2, y2) {
      const w = windows.get(id);
      const el = document.createElementNS(svgNS, 'svg');
      el.setAttribute('class', 'line');
      el.setAttribute('viewBox', `0 0 ${kClientWidth} ${kClientHeight}`);
      el.setAttribute('preserveAspectRatio', 'none');
      el.setAttribute('aria-hidden', 'true');
      el.dataset.control = path;
      const l = document.createElementNS(svgNS, 'line');
      l.setAttribute('x1', x1);
      l.setAttribute('y1', y1);
      l.setAttribute('x2', x2);
      l.setAttribute('y2', y2);
      el.append(l);
      w.client.append(el);
      w.controls[index] = {kind: 'line', el};
    },

    caption(id, index, text) {
      const c = windows.get(id).controls[index];
      c.text = lines(text);
      c.span.textContent = c.text;
      layOut(c);
    },

    boxText(id, index, text, announce) {
      const c = windows.get(id).controls[index];
      if (c.kind === 'text') {
        const t = lines(text);
        if (c.el.textContent === t) return;
        const live = announce ? 'polite' : 'off';
        if (c.el.getAttribute('aria-live') !== live) c.el.setAttribute('aria-live', live);
        c.el.textContent = t;
        // A new text starts at its top; asking where the box stands would lay the page out
        // at once, so only a box the player has scrolled is asked.
        if (c.scrolled) {
          c.el.scrollTop = 0;
          c.scrolled = false;
        }
      } else if (c.el.value !== text) {
        c.el.value = text;
      }
    },

    items(id, index, items) {
      const c = windows.get(id).controls[index];
      c.items = items;
      while (c.el.options.length > 1) c.el.options[1].remove();
      for (const item of items) {
        const o = document.createElement('option');
        o.textContent = item;
        c.el.append(o);
      }
    },

    choice(id, index, text) {
      const c = windows.get(id).controls[index];
      const at = c.items.indexOf(text);
      if (at < 0) c.el.options[0].textContent = text;
      c.el.selectedIndex = at + 1;
    },

    back(id, index, r, g, b) {
      windows.get(id).controls[index].el.style.backgroundColor = `rgb(${r}, ${g}, ${b})`;
    },

    visible(id, index, visible) { windows.get(id).controls[index].el.hidden = !visible; },

    enabled(id, index, enabled) {
      const c = windows.get(id).controls[index];
      if (c.kind === 'label') {
        c.el.classList.toggle('disabled', !enabled);
        if (enabled) c.el.removeAttribute('aria-disabled');
        else c.el.setAttribute('aria-disabled', 'true');
      } else {
        c.el.disabled = !enabled;
      }
    },

    showWindow(id, shown) {
      const w = windows.get(id);
      w.el.hidden = !shown;
      clientRect = null;
      if (shown && !firstShown) {
        firstShown = true;
        // For the benchmark and anyone curious: when the first window reached the screen.
        requestAnimationFrame(() => setTimeout(() => performance.mark('volna-first-window')));
      }
    },

    front(id) {
      frontId = id;
      windows.get(id).el.style.zIndex = String(++frontZ);
    },

    focus(id, index) {
      const w = windows.get(id);
      const target = index < 0 ? w.client : w.controls[index].el;
      w.focusTarget = target;
      const now = document.activeElement;
      if (now === target || dialog.open) return;
      // The player may be on the page's own buttons; the game does not take the focus from them.
      if (now && now !== document.body && !desk.contains(now)) return;
      target.focus({preventScroll: true});
    },

    retire(id) {
      const w = windows.get(id);
      if (!w) return;
      w.el.remove();
      windows.delete(id);
      if (frontId === id) frontId = 0;
    },

    ended() {
      running = false;
      ended.hidden = false;
      ended.querySelector('button').focus();
    },

    messageBox(exclamation, title, text) {
      return new Promise(resolve => {
        dialog.classList.toggle('exclamation', exclamation);
        dialogTitle.textContent = title;
        dialogText.textContent = lines(text);
        dialog.addEventListener('close', () => resolve(), {once: true});
        dialog.showModal();
        dialog.querySelector('button').focus();
        settle();
      });
    },

    async keepSaves() {
      try {
        await syncSaves(false);
      } catch (e) {
        // What the storage still holds is the save; memory goes back to it.
        await page.reloadSaves();
        return `ブラウザの保存領域に書き込めません（${reason(e)}）`;
      }
      // Asks the browser not to clear the storage when space runs short; it may say no.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      return '';
    },

    async reloadSaves() {
      try {
        await syncSaves(true);
      } catch (ignored) {
        return;  // the game starts without a save
      }
      // A save that failed half-way may have left its temporary file in the storage (the
      // file system's fsync keeps the folder there); it goes with the next save.
      for (const name of FS.readdir(kSaveDirectory))
        if (/^save\.dat\.[A-Za-z0-9]{6}$/.test(name)) FS.unlink(kSaveDirectory + '/' + name);
    },

    // For tools that drive the page: resolves once every event the player caused has been
    // carried out, or a message box waits for the player.
    settled() {
      return new Promise(resolve => {
        settledWaiters.push(resolve);
        settle();
      });
    },
  };

  let settledWaiters = [];
  function settle() {
    if (!started || (busy && !dialog.open)) return;
    const waiters = settledWaiters;
    settledWaiters = [];
    for (const resolve of waiters) resolve();
  }

  let firstShown = false;
  let started = false;  // main has drawn the title
  let waitingForPage = false;

  function reason(e) {
    if (e && e.name && e.name !== 'Error') return e.name;
    return (e && e.message) || String(e);
  }

  function syncSaves(populate) {
    return new Promise((resolve, reject) => FS.syncfs(populate, e => (e ? reject(e) : resolve())));
  }

  // --- what the player does, to the model one event at a time ---

  // Events wait while one runs (a message box holds it); pointer moves in a row count as the last.
  const queue = [];
  let busy = false;

  function post(task, isMove) {
    if (isMove && queue.length && queue[queue.length - 1].isMove) queue[queue.length - 1] = {task, isMove};
    else queue.push({task, isMove});
    if (!busy) pump();
  }

  async function pump() {
    busy = true;
    try {
      if (!savesReady) await savesLoaded;
      while (queue.length) {
        const {task} = queue.shift();
        try {
          // Most events are over at once; only a promise is waited for.
          const done = task();
          if (done && typeof done.then === 'function') await done;
        } catch (e) {
          console.error(e);
        }
      }
    } finally {
      busy = false;
      settle();
    }
  }

  // Calls one of the game's entry points. One that waits for a message box has unwound and
  // gives a promise of its end; the others are over when they return.
  function call(name, ...args) {
    const ret = Module['_' + name](...args);
    return Asyncify.currData ? Asyncify.whenDone() : ret;
  }

  // A string on the heap for as long as the call runs; the stack is too small for a long name.
  async function callWithText(name, text, ...args) {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    try {
      return await call(name, ...args, pointer);
    } finally {
      _free(pointer);
    }
  }

  function twips(w, e) {
    if (!clientRect) clientRect = w.client.getBoundingClientRect();
    const scale = clientRect.width / kClientWidth;
    return [Math.floor((e.clientX - clientRect.left) / scale),
            Math.floor((e.clientY - clientRect.top) / scale)];
  }

  function indexOf(w, el) {
    for (let i = 0; i < w.controls.length; ++i) if (w.controls[i] && w.controls[i].el === el) return i;
    return -1;
  }

  // The control element an event happened in, with its index.
  function controlOf(w, target) {
    for (let el = target; el && el !== w.client; el = el.parentElement)
      if (el.dataset && el.dataset.control) return [el, indexOf(w, el)];
    return [null, -1];
  }

  function isEntry(el) { return el && (el.tagName === 'INPUT' || el.tagName === 'TEXTAREA' || el.tagName === 'SELECT'); }

  function listen(w, close) {
    const id = w.id;
    const client = w.client;
    client.addEventListener('pointermove', e => {
      const [x, y] = twips(w, e);
      post(() => call('volna_move', id, x, y), true);
    });
    client.addEventListener('pointerdown', e => {
      if (e.button !== 0) return;
      const [el, index] = controlOf(w, e.target);
      if (e.pointerType !== 'mouse') {
        // A finger has no hover: it moves there as it touches.
        const [x, y] = twips(w, e);
        post(() => call('volna_move', id, x, y), true);
      }
      if (isEntry(el)) {
        // A box the pointer goes down on takes the model's focus, as on the desktop.
        w.down = null;
        post(() => call('volna_press', id, index));
        return;
      }
      // Labels are not text to select, and the focus is the model's to give.
      e.preventDefault();
      w.down = twips(w, e);
      if (!desk.contains(document.activeElement) && w.focusTarget) w.focusTarget.focus({preventScroll: true});
    });
    client.addEventListener('click', e => {
      const [el, index] = controlOf(w, e.target);
      if (w.down) {
        const [dx, dy] = w.down;
        const [x, y] = twips(w, e);
        w.down = null;
        post(() => call('volna_click', id, dx, dy, x, y));
      } else if (e.detail === 0 && el && el.getAttribute('role') === 'button') {
        // A screen reader pressed the button.
        post(() => call('volna_press', id, index));
      }
    });
    client.addEventListener('input', e => {
      if (e.isComposing || e.target.tagName === 'SELECT') return;
      edited(w, e.target);
    });
    client.addEventListener('compositionend', e => edited(w, e.target));
    client.addEventListener('change', e => {
      if (e.target.tagName !== 'SELECT') return;
      const index = indexOf(w, e.target);
      const item = e.target.selectedIndex - 1;
      post(() => call('volna_choose', id, index, item));
    });
    close.addEventListener('click', () => post(() => call('volna_close', id)));
  }

  function edited(w, el) {
    const index = indexOf(w, el);
    if (index < 0) return;
    const text = el.value;
    post(() => callWithText('volna_edit', text, w.id, index));
  }

  function keyDown(e) {
    if (!running || dialog.open || !frontId) return;
    const t = e.target;
    const inGame = t === document.body || t === document.documentElement || desk.contains(t);
    if (!inGame || (t.classList && t.classList.contains('close'))) return;
    // Enter and Space also confirm an input method's conversion; that is the input method's.
    if (e.isComposing || e.keyCode === 229) return;
    const name = e.key;
    const size = lengthBytesUTF8(name) + 1;
    const pointer = _malloc(size);
    stringToUTF8(name, pointer, size);
    const key = _volna_key_for(pointer, e.shiftKey, e.ctrlKey || e.altKey || e.metaKey, isEntry(t));
    _free(pointer);
    if (key < 0) return;
    e.preventDefault();
    const id = frontId;
    post(() => call('volna_key', id, key));
  }

  // --- the page around the window ---

  let dialog, dialogTitle, dialogText, ended;

  // The window centred in the space below the page's bar, as large as fits.
  function fit() {
    const bar = document.getElementById('bar');
    const width = document.documentElement.clientWidth - 16;
    const height = window.innerHeight - (bar ? bar.offsetHeight : 0) - 16;
    const scale = Math.max(0.2, Math.min(width / ((kClientWidth / kTwipsPerPixel) + 2),
                                         height / (((kClientHeight + kTitleBar) / kTwipsPerPixel) + 2)));
    document.documentElement.style.setProperty('--u', `${scale / kTwipsPerPixel}px`);
    clientRect = null;
  }

  function notice(title, text) { return page.messageBox(false, title, text); }

  async function downloadSave() {
    let bytes;
    try {
      bytes = FS.readFile(kSaveFile);
    } catch (e) {
      await notice('save.dat', 'まだ記録がありません。\nメイン画面の「記憶封印」で記録できます。');
      return;
    }
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = 'save.dat';
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function loadSave(file) {
    // The reader never reads further, so neither does the page.
    const bytes = new Uint8Array(await file.slice(0, kLargestSave + 1).arrayBuffer());
    post(async () => {
      const pointer = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, pointer);
      let replaced;
      try {
        replaced = await call('volna_import', pointer, bytes.length);
      } finally {
        _free(pointer);
      }
      if (replaced)
        await notice('save.dat', 'save.dat を受け取りました。\nタイトル画面の「つづきから」で、この記録から遊べます。');
    });
  }

  function restart() {
    ended.hidden = true;
    running = true;
    post(() => call('volna_restart'));
  }

  function setUp() {
    desk = document.getElementById('desk');
    dialog = document.getElementById('message');
    dialogTitle = document.getElementById('message-title');
    dialogText = document.getElementById('message-text');
    ended = document.getElementById('ended');
    dialog.querySelector('form').addEventListener('submit', e => {
      e.preventDefault();
      dialog.close();
    });
    ended.querySelector('button').addEventListener('click', restart);
    const file = document.getElementById('file');
    document.getElementById('download').addEventListener('click', () => post(downloadSave));
    document.getElementById('load').addEventListener('click', () => file.click());
    file.addEventListener('change', () => {
      const f = file.files[0];
      file.value = '';
      if (f) loadSave(f);
    });
    document.addEventListener('keydown', keyDown);
    window.addEventListener('resize', fit);
    fit();
    if (waitingForPage) removeRunDependency('page');
    waitingForPage = false;
  }

  const fonts = Promise.race([
    Promise.all([document.fonts.load('16px "Volna Gothic"', 'あ'), document.fonts.load('16px "Volna Brush"', 'ヴ')]),
    new Promise(resolve => setTimeout(resolve, 5000)),
  ]);
  // The fonts are loaded before the first window is drawn (captions are measured in them). The
  // save folder is read from the browser's storage meanwhile; nothing the player does reaches
  // the game before it is there, and the title does not wait for it.
  let savesLoaded = null;
  let savesReady = false;  // once loaded, events go to the game in the very event that caused them
  Module.preRun = [].concat(Module.preRun || [], () => {
    // The game draws into the page, so it waits for it.
    if (!desk) {
      waitingForPage = true;
      addRunDependency('page');
    }
    FS.mkdir(kSaveDirectory);
    FS.mount(IDBFS, {}, kSaveDirectory);
    savesLoaded = page.reloadSaves().then(() => { savesReady = true; });
    addRunDependency('fonts');
    fonts.then(() => removeRunDependency('fonts'), () => removeRunDependency('fonts'));
  });
  Module.onRuntimeInitialized = () => {
    running = true;
  };
  Module.postRun = [].concat(Module.postRun || [], () => {
    started = true;
    settle();
  });
  Module.onAbort = what => {
    document.body.classList.add('broken');
    const note = document.getElementById('broken');
    if (note) note.textContent += ` (${what})`;
  };

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', setUp);
  else setUp();
})();
