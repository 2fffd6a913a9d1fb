#!/usr/bin/python3
"""The page's benchmark, run by bench.sh (never by the tests): each figure beside its anchor.

- transfer size: the page's files as a browser fetches them (gzip), beside the 6–16 MB that the
  WebAssembly ports of old games by long-lived engines download;
- first paint: navigation to the first painted title in headless Chromium, with the browser's
  cache off, against a bare Emscripten page that paints one label in the same fonts, the two
  loaded alternately in the same run;
- hover: a real pointer move (through Chromium's input) that lights a button and changes the help
  text, from the event to the page laid out and to the next frame, against the same hover done
  by a bare DOM page with the same button and help box.

    bench.py --site build-web --anchors build-wasm/bench-web [--runs N]
"""

import argparse
import functools
import gzip
import http.server
import pathlib
import shutil
import statistics
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

FLAGS = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--window-size=1000,760']
MARK = 'volna-first-window'


class Handler(http.server.SimpleHTTPRequestHandler):
    """/game/ is the page, /bare/ its anchors."""
    roots = {}

    def translate_path(self, path):
        path = path.split('?', 1)[0].split('#', 1)[0]
        for prefix, root in self.roots.items():
            if path.startswith(prefix):
                rest = path[len(prefix):] or 'index.html'
                return str(root / rest)
        return str(pathlib.Path('/nonexistent'))

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Cross-origin isolation gives the pages a clock of microseconds instead of a tenth of
        # a millisecond; both pages get it alike.
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        super().end_headers()


def serve(site, anchors):
    Handler.roots = {'/game/': site, '/bare/': anchors}
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f'http://127.0.0.1:{server.server_address[1]}'


def chromium():
    options = webdriver.ChromeOptions()
    profile = tempfile.mkdtemp(prefix='volna-bench-')
    for flag in FLAGS + ['--user-data-dir=' + profile]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.set_script_timeout(60)
    return driver, profile


def median(values):
    return statistics.median(values) if values else 0.0


# --- transfer size ---

def sizes(site):
    files = [site / 'index.html', site / 'volna.js', site / 'volna.wasm'] + sorted((site / 'fonts').glob('*.woff2'))
    rows = []
    for f in files:
        data = f.read_bytes()
        rows.append((str(f.relative_to(site)), len(data), len(gzip.compress(data, 9))))
    return rows


# --- first paint ---

def first_paint(driver, url):
    driver.get('about:blank')
    driver.get(url)
    return driver.execute_async_script(f'''
        const done = arguments[arguments.length - 1];
        const look = () => {{
          const m = performance.getEntriesByName("{MARK}");
          if (!m.length) return setTimeout(look, 5);
          const title = document.querySelector('[data-window="title"]');
          done([m[0].startTime, !!document.querySelector(".label") && (!title || !title.hidden)]);
        }};
        look();''')


# --- hover ---

MEASURE = '''
  window.hovers = [];
  let start = 0;
  window.addEventListener('pointermove', () => { start = performance.now(); }, {capture: true});
  // Last on the event's way: the page's own handlers have run; laying out finishes the change.
  window.addEventListener('pointermove', () => {
    document.documentElement.getBoundingClientRect();
    const laidOut = performance.now() - start;
    const from = start;
    requestAnimationFrame(() => setTimeout(() => hovers.push([laidOut, performance.now() - from])));
  });'''


def hover(driver, button, background, help_text, samples):
    """Moves the pointer between a button's middle and the background; each move changes the
    help text. Returns the samples as (laid out, next frame) in milliseconds."""
    driver.execute_script(MEASURE)
    texts = set()
    for i in range(samples):
        x, y = button if i % 2 == 0 else background
        driver.execute_cdp_cmd('Input.dispatchMouseEvent', {'type': 'mouseMoved', 'x': x, 'y': y})
        time.sleep(0.04)
        texts.add(driver.execute_script(help_text))
    texts.discard('')  # before the first move has been carried out
    if len(texts) != 2:
        sys.exit(f'bench.py: the hover did not change the help text: {texts}')
    return driver.execute_script('return hovers')


def middle(driver, selector):
    r = driver.execute_script(f'return document.querySelector({selector!r}).getBoundingClientRect().toJSON()')
    return r['x'] + r['width'] / 2, r['y'] + r['height'] / 2


def corner(driver, selector):
    r = driver.execute_script(f'return document.querySelector({selector!r}).getBoundingClientRect().toJSON()')
    return r['x'] + 8, r['y'] + 8


def paint_section(driver, base, runs):
    print(f'first paint ({runs} loads of each, alternating, cache off)...', flush=True)
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    game, bare = [], []
    first_paint(driver, base + '/game/')  # the browser itself warms up
    for _ in range(runs):
        for url, into in ((base + '/game/', game), (base + '/bare/bare.html', bare)):
            at, painted = first_paint(driver, url)
            if not painted:
                sys.exit(f'bench.py: {url} marked its first paint without its label')
            into.append(at)
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': False})
    return ('first painted title', median(game), 'ms', 'bare Emscripten page, one label',
            f'{median(bare):.2f}', median(bare), '<= 1.5x')


def hover_section(driver, base, rounds, moves=100):
    print(f'hover ({rounds} rounds of {moves} pointer moves on each page, alternating)...', flush=True)
    page, plain = [], []
    for _ in range(rounds):
        driver.get(base + '/game/')
        driver.execute_async_script('const done = arguments[arguments.length - 1]; Module.page.settled().then(() => done());')
        unit = driver.execute_script('return getComputedStyle(document.documentElement).getPropertyValue("--u").trim()')
        page += hover(driver, middle(driver, '[data-control="title.newgame"]'),
                      corner(driver, '[data-window="title"] .client'),
                      'return document.querySelector(\'[data-control="title.help"]\').textContent', moves)
        driver.get(base + '/bare/hover.html?u=' + unit)
        driver.execute_async_script('const done = arguments[arguments.length - 1]; document.fonts.ready.then(() => done());')
        plain += hover(driver, middle(driver, '#button'), corner(driver, '#client'),
                       'return document.getElementById("help").textContent', moves)
    rows = []
    for i, what in ((0, 'hover: event to laid out'), (1, 'hover: event to next frame')):
        mine, theirs = median([s[i] for s in page]), median([s[i] for s in plain])
        rows.append((what, mine, 'ms', 'bare DOM hover', f'{theirs:.3f}', theirs, '<= 1.5x'))
    return rows


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--site', required=True)
    p.add_argument('--anchors', required=True)
    p.add_argument('--runs', type=int, default=11)
    p.add_argument('--only', choices=['size', 'paint', 'hover'], help='one figure, e.g. under a profiler')
    a = p.parse_args()
    wanted = lambda section: a.only in (None, section)
    site, anchors = pathlib.Path(a.site).resolve(), pathlib.Path(a.anchors).resolve()
    base = serve(site, anchors)
    rows = []

    if wanted('size'):
        print('page transfer size...', flush=True)
        files = sizes(site)
        for name, raw, packed in files:
            print(f'    {name:28} {raw / 1024:9.1f} KiB   gzip {packed / 1024:8.1f} KiB')
        total = sum(packed for _, _, packed in files) / 1e6
        rows.append(('page transfer (gzip, with fonts)', total, 'MB', 'engines\' WebAssembly ports', '6-16', 6.0,
                     '<= 1.5 MB'))

    driver, profile = chromium()
    try:
        runs = max(3, a.runs)
        if wanted('paint'):
            rows.append(paint_section(driver, base, runs))
        if wanted('hover'):
            rows.extend(hover_section(driver, base, runs))
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)

    print(f'\n{"figure (median)":36} {"value":>12}   {"anchor (same run)":34} {"anchor":>10} {"ratio":>7}   goal')
    for figure, value, unit, anchor, anchor_text, anchor_value, goal in rows:
        ratio = value / anchor_value if anchor_value else 0
        text = f'{value:.3f} {unit}' if unit == 'ms' else f'{value:.2f} {unit}'
        limit = float(goal.split()[1].rstrip('x'))
        met = (ratio if goal.endswith('x') else value) <= limit
        print(f'{figure:36} {text:>12}   {anchor:34} {anchor_text + " " + unit:>10} {ratio:6.2f}x   '
              f'{goal} ({"met" if met else "not met"})')


if __name__ == '__main__':
    main()
