"""The page in a real headless Chromium, driven as a player drives it: pointer moves and clicks
through the browser's own input, keys typed, files chosen and downloaded. Names are the
page's contract for tools (docs/web.md): windows by data-window, controls by data-control."""

import os
import pathlib
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

CHROMIUM_FLAGS = [
    '--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-features=Translate,MediaRouter,OptimizationHints', '--window-size=1000,760',
]


class Browser:
    """One Chromium with its own profile; the profile (and the page's storage) lasts until quit."""

    def __init__(self, url):
        self.url = url
        self.profile = tempfile.mkdtemp(prefix='volna-chromium-')
        self.downloads = pathlib.Path(tempfile.mkdtemp(prefix='volna-downloads-'))
        options = webdriver.ChromeOptions()
        for flag in CHROMIUM_FLAGS + ['--user-data-dir=' + self.profile]:
            options.add_argument(flag)
        options.add_experimental_option('prefs', {
            'download.default_directory': str(self.downloads),
            'download.prompt_for_download': False,
        })
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.set_script_timeout(30)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': str(self.downloads)})

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
            shutil.rmtree(self.downloads, ignore_errors=True)

    # --- the page ---

    def open(self):
        self.driver.get(self.url)
        self.settle()

    def reload(self):
        self.driver.refresh()
        self.settle()

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def settle(self):
        """Waits until every event has been carried out or a message box waits for the player."""
        deadline = time.time() + 30
        while True:
            try:
                self.driver.execute_async_script(
                    'const done = arguments[arguments.length - 1];'
                    'const wait = () => (window.Module && Module.page) ? Module.page.settled().then(() => done()) : setTimeout(wait, 20);'
                    'wait();')
                return
            except WebDriverException:
                if time.time() > deadline:
                    raise

    def errors(self):
        return [e['message'] for e in self.driver.get_log('browser')
                if e['level'] == 'SEVERE' and 'favicon' not in e['message']]

    # --- windows and controls ---

    def shown(self):
        return self.run('return [...document.querySelectorAll("[data-window]")]'
                        '.filter(w => !w.hidden).map(w => w.dataset.window)')

    def control(self, path):
        return self.driver.find_element(By.CSS_SELECTOR, f'[data-control="{path}"]')

    def caption(self, path):
        """What the control shows: a label's text, a box's text, the list's choice."""
        return self.run('''
            const el = document.querySelector(`[data-control="${arguments[0]}"]`);
            if (el.tagName === "INPUT" || el.tagName === "TEXTAREA") return el.value;
            if (el.tagName === "SELECT") return el.selectedIndex < 0 ? "" : el.options[el.selectedIndex].text;
            return el.textContent;''', path)

    def displayed(self, path):
        return self.run('const el = document.querySelector(`[data-control="${arguments[0]}"]`);'
                        'return !!el && el.getClientRects().length > 0;', path)

    def background(self, path):
        return self.run('return getComputedStyle(document.querySelector(`[data-control="${arguments[0]}"]`)).backgroundColor', path)

    def move(self, path):
        ActionChains(self.driver).move_to_element(self.control(path)).perform()
        self.settle()

    def move_to_background(self, window, x=5, y=5):
        """Moves the pointer onto the window's client area at (x, y) pixels from its corner."""
        client = self.driver.find_element(By.CSS_SELECTOR, f'[data-window="{window}"] .client')
        rect = client.rect
        ActionChains(self.driver).move_to_element_with_offset(
            client, x - rect['width'] / 2, y - rect['height'] / 2).perform()
        self.settle()

    def click(self, path):
        ActionChains(self.driver).move_to_element(self.control(path)).click().perform()
        self.settle()

    def click_background(self, window, x=5, y=5):
        self.move_to_background(window, x, y)
        ActionChains(self.driver).click().perform()
        self.settle()

    def type(self, path, text):
        """Replaces an entry box's text by typing, as a player would."""
        box = self.control(path)
        self.click(path)
        box.send_keys(Keys.CONTROL, 'a')
        box.send_keys(Keys.DELETE)
        if text:
            box.send_keys(text)
        self.settle()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()
        self.settle()

    def focused(self):
        return self.run('const a = document.activeElement;'
                        'return a && a.dataset && a.dataset.control || (a && a.classList.contains("client") ? "client" : a && a.tagName);')

    # --- message boxes ---

    def dialog(self):
        """The open message box as (icon, title, text), or None."""
        return self.run('''
            const d = document.querySelector('[role="dialog"]');
            if (!d || !d.open) return null;
            return [d.classList.contains("exclamation") ? "exclamation" : "information",
                    d.querySelector("#message-title").textContent,
                    d.querySelector("#message-text").textContent];''')

    def ok(self):
        self.driver.find_element(By.CSS_SELECTOR, '[role="dialog"] button').click()
        self.settle()

    # --- save.dat in and out ---

    def download(self):
        """The bytes "Download save.dat" gives."""
        for f in self.downloads.iterdir():
            f.unlink()
        self.driver.find_element(By.ID, 'download').click()
        deadline = time.time() + 15
        while time.time() < deadline:
            files = [f for f in self.downloads.iterdir() if not f.name.endswith('.crdownload')]
            if files:
                time.sleep(0.1)
                return files[0].read_bytes()
            time.sleep(0.05)
        raise AssertionError('no file was downloaded')

    def load(self, path):
        """Chooses a file for "Load save.dat…"."""
        self.driver.find_element(By.ID, 'file').send_keys(str(path))
        deadline = time.time() + 10
        # The file is read before the page acts on it.
        while time.time() < deadline and not self.dialog():
            time.sleep(0.05)
        self.settle()
