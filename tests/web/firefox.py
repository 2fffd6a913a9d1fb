"""Firefox ESR without a driver of its own: its built-in remote control (Marionette), spoken
over its socket, enough to open the page, wait for it and take a screenshot."""

import base64
import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import time


class Firefox:
    def __init__(self, binary='firefox-esr', width=1000, height=760):
        self.profile = pathlib.Path(tempfile.mkdtemp(prefix='volna-firefox-'))
        # Port 0: Firefox picks a free one and names it in the profile.
        (self.profile / 'user.js').write_text(
            'user_pref("marionette.port", 0);\n'
            'user_pref("browser.shell.checkDefaultBrowser", false);\n'
            'user_pref("app.update.enabled", false);\n'
            'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n'
            'user_pref("toolkit.telemetry.enabled", false);\n'
            'user_pref("network.captive-portal-service.enabled", false);\n'
            'user_pref("network.connectivity-service.enabled", false);\n'
            'user_pref("browser.safebrowsing.update.enabled", false);\n'
            'user_pref("extensions.update.enabled", false);\n'
            'user_pref("app.normandy.enabled", false);\n'
            'user_pref("browser.newtabpage.enabled", false);\n'
            'user_pref("browser.startup.homepage", "about:blank");\n')
        env = dict(os.environ, MOZ_HEADLESS='1', MOZ_HEADLESS_WIDTH=str(width),
                   MOZ_HEADLESS_HEIGHT=str(height))
        self.process = subprocess.Popen(
            [binary, '--headless', '--marionette', '--no-remote', '--profile', str(self.profile),
             'about:blank'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = self.profile / 'MarionetteActivePort'
        deadline = time.time() + 60
        while not port_file.exists() or not port_file.read_text().strip():
            if time.time() > deadline or self.process.poll() is not None:
                self.quit()
                raise RuntimeError('Firefox did not start its remote control')
            time.sleep(0.1)
        self.socket = socket.create_connection(('127.0.0.1', int(port_file.read_text())), timeout=60)
        self.buffer = b''
        self._receive()  # the greeting
        self.id = 0
        self.command('WebDriver:NewSession', {'capabilities': {'alwaysMatch': {
            'acceptInsecureCerts': True}}})
        self.command('WebDriver:SetWindowRect', {'width': width, 'height': height})

    def _receive(self):
        while b':' not in self.buffer:
            self.buffer += self.socket.recv(65536)
        length, _, rest = self.buffer.partition(b':')
        while len(rest) < int(length):
            rest += self.socket.recv(65536)
        message, self.buffer = rest[:int(length)], rest[int(length):]
        return json.loads(message)

    def command(self, name, parameters=None):
        self.id += 1
        data = json.dumps([0, self.id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(data)).encode() + b':' + data)
        while True:
            reply = self._receive()
            if reply[0] == 1 and reply[1] == self.id:
                if reply[2]:
                    raise RuntimeError(f'{name}: {reply[2]}')
                return reply[3]

    def navigate(self, url):
        self.command('WebDriver:Navigate', {'url': url})

    def run_async(self, script, timeout_ms=30000):
        self.command('WebDriver:SetTimeouts', {'script': timeout_ms})
        return self.command('WebDriver:ExecuteAsyncScript', {'script': script, 'args': []}).get('value')

    def run(self, script):
        return self.command('WebDriver:ExecuteScript', {'script': script, 'args': []}).get('value')

    def screenshot(self):
        return base64.b64decode(self.command('WebDriver:TakeScreenshot', {'full': False})['value'])

    def quit(self):
        try:
            if getattr(self, 'socket', None):
                try:
                    self.command('Marionette:Quit', {'flags': ['eForceQuit']})
                except Exception:
                    pass
                self.socket.close()
        finally:
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)
