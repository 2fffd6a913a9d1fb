#pragma once

// A running game on the desktop for the front-end's tests, with the real windows or a set of
// the test's own, and the player's pointer and typing as real Qt events.

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/random.h"
#include "frontend/qt/desktop.h"
#include "frontend/qt/platform.h"
#include "screens.h"

namespace volna::qt {

struct Game {
  QtPlatform platform;
  ClockedRandom clocked{[this] { return platform.clock(); }};
  ScriptedRandom random{clocked};  // draws pushed by a test come first
  App app;
  Desktop desktop;
  bool ended = false;

  explicit Game(const std::vector<const ui::WindowDef*>& windows = allWindows(),
                std::vector<std::string> order = shutdownOrder())
      : app(platform, random, windows, std::move(order)), desktop(app, platform) {
    desktop.onEnded([this] { ended = true; });
    app.start();
    desktop.sync();
  }

  WindowWidget& widget(const char* name) {
    WindowWidget* w = desktop.widget(name);
    if (!w) throw std::runtime_error(std::string("no Qt window for ") + name);
    return *w;
  }
  const ui::ControlDef& def(const char* window, const char* control) {
    return *app.window(window).def().find(control);
  }
  // The middle of a control, in the window's pixels.
  QPoint middle(const char* window, const char* control) {
    const ui::Rect r = def(window, control).rect;
    return {int(std::lround((r.left + r.width / 2.0) / 15)),
            int(std::lround((r.top + r.height / 2.0) / 15))};
  }
  void move(const char* window, QPoint at) { QTest::mouseMove(&widget(window), at); }
  void move(const char* window, const char* control) { move(window, middle(window, control)); }
  void click(const char* window, QPoint at) {
    QTest::mouseClick(&widget(window), Qt::LeftButton, {}, at);
  }
  void click(const char* window, const char* control) { click(window, middle(window, control)); }
  std::string text(const char* path) { return app.field(path).text(); }
  // A key pressed while `window` is in front: Qt delivers it to the widget that has the
  // keyboard focus there, or else to the window itself.
  void press(const char* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    WindowWidget& w = widget(window);
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, key, modifiers);
  }

  void newGame(const QString& name) {
    click("title", "newgame");
    type(widget("設定").child("namae"), name);
    click("設定", "kanryo");
  }
  // Japanese text arrives from the input method as a committed string.
  static void type(QWidget* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
  }
};

// A place on every window where nothing is declared (left of the help box, below the rest).
inline const QPoint kEmpty(8, 430);

}  // namespace volna::qt
