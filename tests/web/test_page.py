#!/usr/bin/python3
"""The page played in a real headless Chromium, as a player plays it: the title, a new game, hover
help, a fight to its result and allocation, message boxes, saving into the browser's storage,
a reload and つづきから, save.dat carried out and in (byte for byte what the headless driver
writes for the same game), damaged files refused, keyboard play, screen readers' view of the
page, huge captions and the end of the game; and Firefox ESR painting the title.

    test_page.py --site build-web --script build/tools/volna-script [unittest arguments]

Expected values come from the game's rules: a new character's abilities, the beginner class's
rewards, what an allocation adds."""

import argparse
import functools
import http.server
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from browser import Browser  # noqa: E402
from firefox import Firefox  # noqa: E402
from png import Image  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE = None
SCRIPT = None
URL = None

# A new character (the save file's first lines after the name): strength, stamina, breath,
# technique, magic power, sensitivity, potential, money.
NEW_GAME = {'kin': '10', 'hp': '100', 'kokyu': '100', 'waza': '10', 'maryoku': '10',
            'kansei': '10', 'senzai': '10', 'kane': '0'}
MAIN_LINES = ['kin', 'hp', 'kokyu', 'waza', 'maryoku', 'kansei', 'senzai', 'kane']  # lines 2-9
BEGINNERS = ['ケイ', 'ショウ', 'テッド', 'ダンカン', 'ゴラン', 'ササ', 'ヌーク', 'コイス', 'エナン', 'ジョイ', 'コウ']


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=str(site))
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def volna_script(commands, directory):
    """Runs the headless driver in `directory`; its answers, one a line."""
    out = subprocess.run([SCRIPT, '--dir', str(directory), '--seed', '1'], input='\n'.join(commands) + '\n',
                         capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def make_save(directory, name, values=None):
    """save.dat of a new game named `name`, as the headless driver writes it, with some of the
    main screen's numbers replaced (ASCII lines, so no encoding is involved)."""
    directory = pathlib.Path(directory)
    directory.mkdir(parents=True, exist_ok=True)
    answers = volna_script(['click title.newgame', f'type 設定.namae {name}', 'click 設定.kanryo',
                            'click メイン.kioku', 'msgbox'], directory)
    assert answers[-1] == 'information|封印完了|記録しました。', answers
    path = directory / 'save.dat'
    lines = path.read_bytes().split(b'\r\n')
    for field, value in (values or {}).items():
        index = MAIN_LINES.index(field) + 1 if field in MAIN_LINES else field
        lines[index] = b'"' + value.encode('ascii') + b'"'
    path.write_bytes(b'\r\n'.join(lines))
    return path


def lines(text):
    return text.replace('\r\n', '\n')


class PageTest(unittest.TestCase):
    """One Chromium with a fresh profile (so fresh browser storage) for each test."""

    def setUp(self):
        self.page = Browser(URL)
        self.addCleanup(self.page.quit)
        self.temp = pathlib.Path(tempfile.mkdtemp(prefix='volna-web-test-'))
        self.page.open()

    def tearDown(self):
        errors = self.page.errors()
        self.assertEqual(errors, [], 'the page reported errors')

    def new_game(self, name):
        p = self.page
        p.click('title.newgame')
        p.type('設定.namae', name)
        p.click('設定.kanryo')
        self.assertEqual(p.shown(), ['メイン'])

    def main_values(self):
        return {f: self.page.caption('メイン.' + f) for f in MAIN_LINES}

    def expect_box(self, icon, title, text):
        self.assertEqual(self.page.dialog(), [icon, title, lines(text)])
        self.page.ok()
        self.assertIsNone(self.page.dialog())

    def load_and_continue(self, save):
        p = self.page
        p.load(save)
        self.expect_box('information', 'save.dat',
                        'save.dat を受け取りました。\nタイトル画面の「つづきから」で、この記録から遊べます。')
        p.click('title.continue')
        self.expect_box('information', '確認', 'データを読み込みます。')
        self.assertEqual(p.shown(), ['メイン'])


class NewGame(PageTest):
    def test_title_hover_help_and_a_new_character(self):
        p = self.page
        self.assertEqual(p.shown(), ['title'])
        self.assertEqual(p.caption('title.togijyo'), 'ヴォルナ')
        self.assertTrue(p.run('return document.fonts.check(\'72px "Volna Brush"\', "ヴォルナ")'
                              ' && document.fonts.check(\'18px "Volna Gothic"\', "はじめから")'))
        self.assertEqual(p.run('return getComputedStyle(document.querySelector(\'[data-control="title.togijyo"]\')).fontFamily')
                         .split(',')[0], '"Volna Brush"')

        # The pointer onto a button: light grey and its help; back onto the background: black
        # again and the screen's own help.
        p.move('title.newgame')
        self.assertEqual(p.background('title.newgame'), 'rgb(190, 190, 190)')
        self.assertEqual(p.caption('title.help'),
                         'データをロードせずにゲームを開始します。\nデータは１つしか作れませんのでご注意ください。')
        p.move('title.continue')  # straight from one button to the next: both stay lit
        self.assertEqual(p.background('title.newgame'), 'rgb(190, 190, 190)')
        self.assertEqual(p.caption('title.help'), '前回の続きからゲームを開始します。')
        p.move_to_background('title')
        self.assertEqual([p.background('title.newgame'), p.background('title.continue')],
                         ['rgb(0, 0, 0)', 'rgb(0, 0, 0)'])
        self.assertEqual(p.caption('title.help'), 'ゲーム開始方法を選択してください。')

        p.click('title.newgame')
        self.assertEqual(p.shown(), ['設定'])
        self.assertEqual(p.focused(), '設定.namae')  # ready for typing
        self.assertEqual(p.run('return document.querySelector(\'[data-window="設定"] .title-bar\').textContent'), '設定')
        # An empty name is refused with a box the handler waits for; the screen stays.
        p.click('設定.kanryo')
        self.assertEqual(p.shown(), ['設定'])
        self.expect_box('exclamation', '設定不足', '名前が入力されていません。')
        self.assertEqual(p.shown(), ['設定'])

        # A name that looks like markup is text, shown as typed.
        name = '<b>剣士</b> &amp; ＿'
        p.type('設定.namae', name)
        p.click('設定.kanryo')
        self.assertEqual(p.shown(), ['メイン'])
        self.assertEqual(self.main_values(), NEW_GAME)
        p.click('メイン.togijyo')
        # Only the beginners' class is open to a new character; the others are not displayed.
        self.assertEqual([p.displayed('kurasu.bigina'), p.displayed('kurasu.nomaru')], [True, False])
        p.click('kurasu.syosai')
        self.assertEqual(p.caption('sutetasu.namae'), name)
        self.assertEqual(p.run('return document.querySelectorAll("#desk b").length'), 0)

    def test_an_event_changes_only_what_it_changes(self):
        p = self.page
        p.move_to_background('title', 5, 5)
        p.run('''window.changes = [];
                 window.watcher = new MutationObserver(records => { for (const r of records) {
                   const el = r.target.nodeType === 1 ? r.target : r.target.parentElement;
                   const c = el.closest("[data-control]");
                   changes.push((c ? c.dataset.control : el.tagName) + ":" + r.type + (r.attributeName ? ":" + r.attributeName : "")); } });
                 watcher.observe(document.getElementById("desk"), {subtree: true, childList: true, attributes: true, characterData: true});''')
        p.move_to_background('title', 30, 30)  # nothing to change
        self.assertEqual(p.run('return changes.splice(0)'), [])
        p.move('title.continue')
        self.assertEqual(sorted(set(p.run('return changes.splice(0)'))),
                         ['title.continue:attributes:style', 'title.help:childList'])
        p.move('title.continue')  # again: already lit, the same help
        self.assertEqual(p.run('return changes.splice(0)'), [])


    def test_the_window_is_centred_and_scaled_to_fit(self):
        p = self.page
        for width, height in ((1000, 760), (700, 900), (1600, 700)):
            p.driver.set_window_size(width, height)
            time.sleep(0.3)
            client, view = p.run('''return [document.querySelector('[data-window="title"] .client').getBoundingClientRect().toJSON(),
                                           [document.documentElement.clientWidth, innerHeight]]''')
            with self.subTest(size=(width, height)):
                self.assertAlmostEqual(client['width'] / client['height'], 9705 / 6585, places=2)
                self.assertGreaterEqual(client['x'], 0)
                self.assertLessEqual(client['x'] + client['width'], view[0])
                self.assertLessEqual(client['y'] + client['height'], view[1])
                self.assertAlmostEqual(client['x'] + client['width'] / 2, view[0] / 2, delta=2)
                # As large as fits: one of the two sides nearly fills the room it has.
                self.assertTrue(client['width'] > view[0] - 40 or client['y'] + client['height'] > view[1] - 40)
        # The pointer still finds the buttons at any size.
        p.move('title.continue')
        self.assertEqual(p.caption('title.help'), '前回の続きからゲームを開始します。')


class Fight(PageTest):
    def test_a_fight_its_result_a_save_a_reload_and_continue(self):
        p = self.page
        # A strong fighter, so that one hit wins whatever the draws; no potential and no
        # sensitivity, so the rewards are exactly the class's.
        save = make_save(self.temp, '剣士', {'kin': '1000', 'kokyu': '1000', 'waza': '100000',
                                            'kansei': '0', 'senzai': '0', 134: '1000'})
        self.load_and_continue(save)
        self.assertEqual(self.main_values(), dict(NEW_GAME, kin='1000', kokyu='1000', waza='100000',
                                                  kansei='0', senzai='0'))

        p.click('メイン.togijyo')
        self.assertEqual(p.shown(), ['kurasu'])
        p.click('kurasu.bigina')
        self.assertEqual(p.shown(), ['sento'])
        opponent = p.caption('sento.enamae')
        self.assertIn(opponent, BEGINNERS)
        self.assertEqual(p.caption('sento.namae'), '剣士')
        p.click('sento.kougeki')
        self.assertRegex(p.caption('sento.help'), '^' + opponent + r'に \d+のダメージを与えた。$')
        self.assertEqual(p.caption('sento.ehp'), ' 0')
        p.click_background('sento')
        self.assertEqual(p.shown(), ['kekka'])
        self.assertEqual([p.caption('kekka.keiken'), p.caption('kekka.tisiki'), p.caption('kekka.senri')],
                         ['10', '40', '勝利賞金　１００'])
        self.assertGreaterEqual(int(p.caption('kekka.gizyutu')), 40)
        self.assertEqual(p.focused(), 'kekka.puratai')  # the first amount, ready for typing

        # An allocation that does not add up is refused in the help box; one that does raises
        # the abilities by what was typed.
        p.type('kekka.purakin', '7')
        p.click('kekka.kanryo')
        self.assertEqual(p.caption('kekka.help'), '経験が正しく振り分けられていません。')
        p.type('kekka.puratai', '3')
        p.click('kekka.kanryo')
        self.assertEqual(p.shown(), ['メイン'])
        after = dict(NEW_GAME, kin='1007', hp='103', kokyu='1000', waza='100000', kansei='0',
                     senzai='0', kane='100')
        self.assertEqual(self.main_values(), after)

        # While a box is open the page shows the state as it is: a failed development has taken
        # the money, and gives it back once the box is dismissed.
        p.click('メイン.buki')
        p.click('bukiya.bukikaihatu')
        self.assertEqual(p.caption('bukai.kane'), '100')
        p.type('bukai.tukaukane', '60')
        p.click('bukai.kettei')
        self.assertEqual(p.dialog(), ['information', '開発失敗・・・', '開発に失敗しました・・・'])
        self.assertEqual(p.caption('bukai.kane'), '40')
        p.click('bukai.kyanseru')  # the page under the box takes no clicks
        self.assertEqual(p.shown(), ['bukai'])
        p.ok()
        self.assertEqual(p.caption('bukai.kane'), '100')
        p.click('bukai.kyanseru')
        p.click('bukiya.kyanseru')

        p.click('メイン.kioku')
        self.expect_box('information', '封印完了', '記録しました。')
        p.reload()
        self.assertEqual(p.shown(), ['title'])
        p.click('title.continue')
        self.expect_box('information', '確認', 'データを読み込みます。')
        self.assertEqual(self.main_values(), after)
        p.click('メイン.togijyo')
        self.assertEqual(p.shown(), ['kurasu'])
        p.click('kurasu.syosai')
        self.assertEqual(p.caption('sutetasu.namae'), '剣士')


class Files(PageTest):
    def test_the_page_writes_the_bytes_the_driver_writes(self):
        p = self.page
        corpus = pathlib.Path(__file__).parent.parent / 'fuzz' / 'corpus' / 'varied_values.dat'
        # Characters of the code page's vendor rows, which differ between converters.
        vendor = make_save(self.temp / 'vendor', '①Ⅱ～∥￢㈱髙﨑', {'kane': '-12.5'})
        for crafted in (corpus, vendor):
            with self.subTest(crafted.name):
                driver = self.temp / ('driver-' + crafted.parent.name)
                driver.mkdir()
                (driver / 'save.dat').write_bytes(crafted.read_bytes())
                self.assertEqual(volna_script(['click title.continue', 'click メイン.kioku', 'msgbox', 'msgbox'],
                                              driver)[-2:],
                                 ['information|確認|データを読み込みます。', 'information|封印完了|記録しました。'])
                expected = (driver / 'save.dat').read_bytes()

                self.load_and_continue(crafted)
                p.click('メイン.kioku')
                self.expect_box('information', '封印完了', '記録しました。')
                self.assertEqual(p.download(), expected)
                p.reload()

    def test_a_damaged_file_is_refused_and_changes_nothing(self):
        p = self.page
        self.new_game('最初')
        p.click('メイン.kioku')
        self.expect_box('information', '封印完了', '記録しました。')
        before = p.download()

        good = bytes(before).split(b'\r\n')
        damaged = self.temp / 'damaged.dat'
        cases = [
            (good[:1] + [b'"abc"'] + good[2:], '2行目: 数値のはずです。'),
            (good[:40], '行が足りません（40行しかありません）。'),
            (good[:9] + [b'#true#'] + good[10:], '10行目: #TRUE# か #FALSE# のはずです。'),
        ]
        for content, reason in cases:
            with self.subTest(reason):
                damaged.write_bytes(b'\r\n'.join(content))
                p.load(damaged)
                self.expect_box('exclamation', '読込失敗', 'データを読み込めませんでした。\n' + reason)
                self.assertEqual(p.shown(), ['メイン'])
                self.assertEqual(p.download(), before)

    def test_a_save_the_storage_refuses_leaves_the_previous_one(self):
        p = self.page
        self.new_game('今の記録')
        p.click('メイン.kioku')
        self.expect_box('information', '封印完了', '記録しました。')
        p.load(make_save(self.temp / 'kept', '前の記録'))
        p.ok()
        before = p.download()

        refuse = """IDBObjectStore.prototype.put = function () {
                      throw new DOMException("the disk is full", "QuotaExceededError"); };"""
        p.run(refuse)
        p.click('メイン.kioku')
        failed = '記録できませんでした。\nブラウザの保存領域に書き込めません（QuotaExceededError）'
        self.expect_box('exclamation', '封印失敗', failed)
        self.assertEqual(p.download(), before)
        p.load(make_save(self.temp / 'other', '別の記録'))
        self.expect_box('exclamation', '封印失敗', failed)
        self.assertEqual(p.download(), before)

        p.reload()
        p.click('title.continue')
        self.expect_box('information', '確認', 'データを読み込みます。')
        p.click('メイン.togijyo')
        p.click('kurasu.syosai')
        self.assertEqual(p.caption('sutetasu.namae'), '前の記録')
        self.assertEqual(p.download(), before)


class Keyboard(PageTest):
    def test_from_the_title_to_a_save_with_keys_alone(self):
        p = self.page
        self.assertEqual(p.focused(), 'client')
        p.keys(Keys.TAB)
        self.assertEqual(p.focused(), 'title.newgame')
        self.assertEqual(p.background('title.newgame'), 'rgb(190, 190, 190)')
        self.assertEqual(p.caption('title.help'),
                         'データをロードせずにゲームを開始します。\nデータは１つしか作れませんのでご注意ください。')
        p.keys(Keys.ENTER)
        self.assertEqual(p.shown(), ['設定'])
        self.assertEqual(p.focused(), '設定.namae')
        p.keys('鍵盤 ', Keys.ARROW_LEFT, 'x')  # the box keeps its own keys: a space, a caret move
        self.assertEqual(p.caption('設定.namae'), '鍵盤x ')
        p.keys(Keys.ENTER)  # on to the next control
        self.assertEqual(p.focused(), '設定.kanryo')
        p.keys(Keys.ENTER)
        self.assertEqual(p.shown(), ['メイン'])

        p.keys(Keys.TAB)
        self.assertEqual(p.focused(), 'メイン.togijyo')
        p.keys(Keys.ENTER)
        self.assertEqual(p.shown(), ['kurasu'])
        p.keys(Keys.ESCAPE)  # the screen's 戻る
        self.assertEqual(p.shown(), ['メイン'])
        p.keys(Keys.TAB, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(p.focused(), 'メイン.kioku')
        p.keys(Keys.SPACE)
        self.assertEqual(p.dialog(), ['information', '封印完了', '記録しました。'])
        p.keys(Keys.ENTER)
        self.assertIsNone(p.dialog())
        self.assertEqual(p.focused(), 'メイン.kioku')

        p.reload()
        p.keys(Keys.TAB, Keys.TAB, Keys.ENTER)
        self.expect_box('information', '確認', 'データを読み込みます。')
        p.click('メイン.togijyo')
        p.click('kurasu.syosai')
        self.assertEqual(p.caption('sutetasu.namae'), '鍵盤x ')

    def test_what_a_screen_reader_finds(self):
        p = self.page
        p.driver.execute_cdp_cmd('Accessibility.enable', {})
        p.keys(Keys.TAB)
        nodes = p.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']

        def value(node, key):
            return (node.get(key) or {}).get('value')

        buttons = {value(n, 'name'): n for n in nodes if value(n, 'role') == 'button' and not n.get('ignored')}
        self.assertIn('はじめから', buttons)
        self.assertIn('つづきから', buttons)
        # The tree gives a description as one line.
        self.assertEqual(value(buttons['はじめから'], 'description'),
                         'データをロードせずにゲームを開始します。 データは１つしか作れませんのでご注意ください。')
        focused = [value(n, 'name') for n in nodes if value(n, 'role') != 'RootWebArea'
                   and any(prop['name'] == 'focused' and prop['value']['value'] for prop in n.get('properties', []))]
        self.assertEqual(focused, ['はじめから'])
        texts = {value(n, 'name') for n in nodes if value(n, 'role') == 'StaticText'}
        self.assertIn('ヴォルナ', texts)
        dialogs = [n for n in nodes if value(n, 'role') == 'dialog' and not n.get('ignored')]
        self.assertEqual(dialogs, [])  # no box is open


class Captions(PageTest):
    def test_a_name_of_millions_of_letters_opens_at_once(self):
        p = self.page
        name = 'ア' + 'a' * 2_000_000
        save = make_save(self.temp, 'x')
        lines_ = save.read_bytes().split(b'\r\n')
        lines_[0] = b'"' + name.encode('cp932') + b'"'
        save.write_bytes(b'\r\n'.join(lines_))
        self.load_and_continue(save)
        p.click('メイン.togijyo')
        start = time.time()
        p.click('kurasu.syosai')
        self.assertLess(time.time() - start, 5)
        shown = p.caption('sutetasu.namae')
        self.assertTrue(name.startswith(shown))
        self.assertLess(len(shown), 5000)
        self.assertGreater(len(shown), 60)  # more than the label can hold

    def test_the_end_of_the_game_and_a_new_start(self):
        p = self.page
        self.new_game('終わり')
        p.driver.find_element('css selector', '[data-window="メイン"] .close').click()
        p.settle()
        self.assertEqual(p.shown(), [])
        self.assertEqual(p.run('return document.querySelectorAll("[data-window]").length'), 0)
        self.assertTrue(p.run('return !document.getElementById("ended").hidden'))
        self.assertEqual(p.run('return document.getElementById("ended").textContent.trim().split(/\\s+/)'),
                         ['ヴォルナを終了しました。', 'もう一度はじめる'])
        p.driver.find_element('css selector', '#ended button').click()
        p.settle()
        self.assertEqual(p.shown(), ['title'])


class FirefoxTitle(unittest.TestCase):
    def test_firefox_paints_the_title(self):
        firefox = Firefox()
        try:
            firefox.navigate(URL)
            rect = firefox.run_async('''
                const done = arguments[arguments.length - 1];
                const wait = () => window.Module && Module.page ? Module.page.settled().then(() =>
                    requestAnimationFrame(() => setTimeout(() => {
                      const r = document.querySelector('[data-control="title.togijyo"]').getBoundingClientRect();
                      const c = document.querySelector('[data-window="title"] .client').getBoundingClientRect();
                      done([r.left, r.top, r.right, r.bottom, c.left, c.top, c.right, c.bottom, devicePixelRatio]);
                    }))) : setTimeout(wait, 20);
                wait();''')
            image = Image(firefox.screenshot())
        finally:
            firefox.quit()
        left, top, right, bottom, cl, ct, cr, cb, ratio = [v * rect[8] for v in rect[:8]] + [rect[8]]
        word = [int(v) for v in (left, top, right, bottom)]
        white = image.count(*word, lambda c: min(c) > 200)
        area = (word[2] - word[0]) * (word[3] - word[1])
        # The brush strokes of ヴォルナ cover part of its label, the rest is the window's black.
        self.assertGreater(white, area * 0.02)
        self.assertLess(white, area * 0.6)
        black = image.count(int(cl), int(ct), int(cr), int(ct + (cb - ct) * 0.05), lambda c: max(c) < 30)
        self.assertGreater(black, (cr - cl) * (cb - ct) * 0.04)


def main():
    global SITE, SCRIPT, URL
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--script', required=True)
    args, rest = parser.parse_known_args()
    SITE = pathlib.Path(args.site).resolve()
    SCRIPT = str(pathlib.Path(args.script).resolve())
    server = serve(SITE)
    URL = f'http://127.0.0.1:{server.server_address[1]}/'
    try:
        unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
    finally:
        server.shutdown()


if __name__ == '__main__':
    main()
