#!/usr/bin/python3
"""What a screen reader finds of the game: run on a desktop with a session bus, e.g.

    dbus-run-session -- xvfb-run -a tests/frontend/atspi_check.py build/volna

Starts the game with Qt's accessibility bridge on, finds it through AT-SPI (the application,
the window タイトル画面, the push buttons はじめから and つづきから), presses Tab and waits for the
focus to arrive on はじめから. Prints what it found; exits 1 when something is missing.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find(node, role, name, depth=0):
    if node is None or depth > 6:
        return None
    try:
        if node.getRole() == role and node.name == name:
            return node
        for child in node:
            hit = find(child, role, name, depth + 1)
            if hit:
                return hit
    except Exception:  # an object gone while walking the tree
        return None
    return None


def main():
    program = os.path.abspath(sys.argv[1])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([program], env=env, cwd=os.path.dirname(program))
    try:
        app = window = None
        seen = []
        deadline = time.monotonic() + 40
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            seen = [candidate.name for candidate in desktop if candidate is not None]
            app = next((c for c in desktop if c is not None and c.name == os.path.basename(program)), None)
            if app is not None:
                window = find(app, pyatspi.ROLE_FRAME, "タイトル画面") or find(
                    app, pyatspi.ROLE_WINDOW, "タイトル画面")
                if window is not None:
                    break
            time.sleep(0.2)
        print("applications:", seen)
        print("application:", app.name if app else None)
        print("window:", window.name if window else None)
        if window is None:
            return 1
        buttons = {name: find(window, pyatspi.ROLE_PUSH_BUTTON, name) for name in ("はじめから", "つづきから")}
        for name, button in buttons.items():
            print("push button %s:" % name, "found" if button else "missing",
                  "(%s)" % button.description if button else "")
        if not all(buttons.values()):
            return 1

        focused = []

        def on_focus(event):
            if event.detail1 == 1:
                focused.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^タイトル画面$"],
                                   capture_output=True, text=True, timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
        deadline = time.monotonic() + 20

        def poll():
            if "はじめから" in focused or time.monotonic() > deadline:
                pyatspi.Registry.stop()
                return False
            return True

        GLib.timeout_add(200, lambda: subprocess.run(["xdotool", "key", "Tab"]) and False)
        GLib.timeout_add(100, poll)
        pyatspi.Registry.start()
        print("focus moved to:", focused)
        return 0 if "はじめから" in focused else 1
    finally:
        game.terminate()
        game.wait(10)


if __name__ == "__main__":
    sys.exit(main())
