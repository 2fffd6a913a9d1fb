#include "core/keyboard.h"

#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "core/app.h"

namespace volna::keyboard {

using ui::Control;
using ui::Kind;
using ui::Window;

namespace {

// Escape presses the first of these the window shows; the other windows have no way back.
constexpr std::string_view kBackCaptions[] = {"戻る", "キャンセル"};

bool isEntry(const Control& c) {
  return (c.kind() == Kind::TextBox && !c.def->readOnly) || c.kind() == Kind::List;
}

bool usableButton(const Control& c) { return isButton(c) && c.visible && c.enabled; }

bool isBackButton(const Control& c) {
  for (std::string_view caption : kBackCaptions)
    if (c.text == caption) return true;
  return false;
}

int indexOf(const Window& w, const Control& c) {
  return static_cast<int>(&c - w.controls().data());
}

// Reaching a control with the keyboard is reaching it with the pointer from the background:
// earlier highlights cleared and the default help written, then its highlight and its help.
void focusOn(App& app, Window& w, Control& c) {
  w.focus = indexOf(w, c);
  app.moveOver(w, nullptr);
  app.moveOver(w, &c);
}

// Tab and BackTab: the next control in table order that can take the focus, wrapping round.
// Without a focus, Tab starts at the first control and BackTab at the last; a focus that has
// become unusable still marks the place to go on from.
void cycle(App& app, Window& w, bool forward) {
  std::vector<Control>& controls = w.controls();
  const int n = static_cast<int>(controls.size());
  const int from = w.focus >= 0 && w.focus < n ? w.focus : (forward ? n - 1 : 0);
  for (int step = 1; step <= n; ++step) {
    const int i = ((from + (forward ? step : -step)) % n + n) % n;
    if (canFocus(controls[static_cast<std::size_t>(i)])) {
      focusOn(app, w, controls[static_cast<std::size_t>(i)]);
      return;
    }
  }
}

// The arrows go from button to button. A button lies in a direction when it begins beyond the
// middle of the focused one that way (a wide item beside a narrow button is not to its right);
// the nearest of these is the one whose middle is closest, a step off the line counting twice
// as much as a step along it, so a row or a column is kept where it goes on. Nothing lies that
// way: the focus stays. Without a usable focus, an arrow takes the first button.
void arrow(App& app, Window& w, Key key) {
  Control* from = focused(w);
  if (from && isEntry(*from)) return;  // the box's or the list's own keys
  if (!from) {
    for (Control& c : w.controls())
      if (usableButton(c)) return focusOn(app, w, c);
    return;
  }
  // In doubled twips, so that middles stay whole.
  const ui::Rect& at = from->def->rect;
  const long long hereX = 2LL * at.left + at.width, hereY = 2LL * at.top + at.height;
  Control* best = nullptr;
  long long bestScore = std::numeric_limits<long long>::max();
  for (Control& c : w.controls()) {
    if (&c == from || !usableButton(c)) continue;
    const ui::Rect& r = c.def->rect;
    const long long left = 2LL * r.left, right = 2LL * (r.left + r.width);
    const long long top = 2LL * r.top, bottom = 2LL * (r.top + r.height);
    const long long dx = left + right - 2 * hereX, dy = top + bottom - 2 * hereY;
    long long along = 0, across = 0;
    bool beyond = false;
    switch (key) {
      case Key::Right: beyond = left >= hereX; along = dx; across = dy; break;
      case Key::Left: beyond = right <= hereX; along = -dx; across = dy; break;
      case Key::Down: beyond = top >= hereY; along = dy; across = dx; break;
      default: beyond = bottom <= hereY; along = -dy; across = dx; break;  // Up
    }
    if (!beyond) continue;
    const long long score = along + 2 * std::llabs(across);
    if (score < bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  if (best) focusOn(app, w, *best);
}

// Enter and Space press the focused button. With no usable focus they click the background,
// which is how a fight goes on from the keyboard. In an entry box or the list, Space belongs
// to the box, and Enter moves on to the next control, as after filling in a form field.
void activate(App& app, Window& w, Key key) {
  Control* c = focused(w);
  if (!c) return app.clickOn(w, nullptr);
  if (isButton(*c)) return app.clickOn(w, c);
  if (key == Key::Enter) cycle(app, w, true);
}

// Escape is the window's back button, when it shows one; it never ends the game.
void escape(App& app, Window& w) {
  for (Control& c : w.controls())
    if (usableButton(c) && isBackButton(c)) return app.clickOn(w, &c);
}

}  // namespace

bool handedOn(Key key) {
  return key == Key::Tab || key == Key::BackTab || key == Key::Escape || key == Key::Enter;
}

bool isButton(const Control& c) {
  return c.kind() == Kind::Label &&
         (c.def->onClick || !c.def->switchTo.empty() || !c.def->returnTo.empty());
}

bool canFocus(const Control& c) { return c.visible && c.enabled && (isButton(c) || isEntry(c)); }

const Control* focused(const Window& w) {
  const auto& controls = w.controls();
  if (w.focus < 0 || w.focus >= static_cast<int>(controls.size())) return nullptr;
  const Control& c = controls[static_cast<std::size_t>(w.focus)];
  return canFocus(c) ? &c : nullptr;
}

Control* focused(Window& w) {
  return const_cast<Control*>(focused(static_cast<const Window&>(w)));
}

void shown(Window& w) {
  if (w.focus >= 0) return;
  for (Control& c : w.controls()) {
    if (!canFocus(c)) continue;
    if (isEntry(c)) w.focus = indexOf(w, c);
    return;
  }
}

void clicked(Window& w, Control& c) {
  if (isEntry(c) && canFocus(c)) w.focus = indexOf(w, c);
}

void press(App& app, Window& w, Key key) {
  switch (key) {
    case Key::Tab: return cycle(app, w, true);
    case Key::BackTab: return cycle(app, w, false);
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right: return arrow(app, w, key);
    case Key::Enter:
    case Key::Space: return activate(app, w, key);
    case Key::Escape: return escape(app, w);
  }
}

}  // namespace volna::keyboard
