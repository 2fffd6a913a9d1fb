/*
 * Mirrors one model window into the page and sends the page's input back to the model. The
 * constructor creates each control's element through page calls, gives drawn_ one record per
 * control, then pushes the first state with syncFromModel. Each input handler drops the event once
 * the element is retired or the index names no suitable control; otherwise it hands the model call
 * to desktop_.forward. syncControl compares a control with its Drawn record, calls the page only
 * where they differ, and trims long text through shownPart.
 */
#include "frontend/web/window_element.h"

#include <algorithm>

#include "frontend/web/accessibility.h"
#include "frontend/web/desktop.h"
#include "frontend/web/page.h"

namespace volna::web {

using ui::Control;
using ui::Kind;

namespace {

// Letters of at least a fifth of the font's size, squeezed to half their width at most.
constexpr double kNarrowestLetter = 0.2 * 0.5;
// A read-only box (the help box) scrolls by wheel, so it may show some boxes' worth.
constexpr std::size_t kScrollPages = 8;

// Every partial letter and line is rounded up by one. Example: a 10-point font gives em 200 twips
// and a narrowest letter of 20; a 2000×375 rectangle allows 2000/20+1 = 101 letters per line and
// 375/200+1 = 2.875 lines, so 290 letters. The floor of 1 on em keeps a zero-point font from
// dividing by zero.
std::size_t letters(const ui::ControlDef& def, int width, int height) {
  const double em = std::max(1.0, def.font.points * 20);
  const double perLine = width / (em * kNarrowestLetter) + 1;
  const double lines = height / em + 1;
  return static_cast<std::size_t>(perLine * lines);
}

// UTF-8 continuation bytes have the form 10xxxxxx, so only the other bytes start a character.
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first or the last `count` characters of UTF-8 text.
std::string_view head(std::string_view text, std::size_t count) {
  // Stops at the lead byte of the character after the first `count` and cuts just before it, so no
  // multi-byte character is split. Text of `count` characters or fewer comes back whole.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!isContinuation(text[i]) && seen++ == count) return text.substr(0, i);
  return text;
}

std::string_view tail(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  // Walks back from the end and cuts at the lead byte of the count-th character from the end,
  // keeping whole characters.
  for (std::size_t i = text.size(); i-- > 0;)
    if (!isContinuation(text[i]) && ++seen == count) return text.substr(i);
  return text;
}

std::string path(const ui::Window& w, const Control& c) { return w.name() + "." + c.path(); }

}  // namespace

// The byte length is compared with the letter bound. Bytes never number fewer than characters, so
// a text within the bound in bytes surely fits, and only a longer text is trimmed by characters.
std::string_view shownPart(const Control& c) {
  const ui::ControlDef& def = *c.def;
  if (c.kind() == Kind::TextBox && !def.readOnly) return c.text;  // the player's own typing
  if (def.autoSize) {
    const std::size_t n = letters(def, ui::kClientWidth, 0);
    return c.text.size() <= n ? std::string_view(c.text) : tail(c.text, n);
  }
  std::size_t n = letters(def, def.rect.width, def.rect.height);
  if (c.kind() == Kind::TextBox) n *= kScrollPages;
  return c.text.size() <= n ? std::string_view(c.text) : head(c.text, n);
}

WindowElement::WindowElement(Desktop& desktop, ui::Window& window)
    : desktop_(desktop), window_(&window), id_(static_cast<int>(window.instance())) {
  page::window(id_, window.name(), window.caption());
  const auto& controls = window.controls();
  // drawn_ gets one record per control before the first sync, so the index into it matches the
  // control's index.
  drawn_.resize(controls.size());
  std::string description;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    const int index = static_cast<int>(i);
    switch (c.kind()) {
      // `description` outlives each iteration and is handed to labelKind with every label in turn.
      case Kind::Label: page::label(id_, index, path(window, c), *c.def, labelKind(c, description)); break;
      case Kind::TextBox: page::box(id_, index, path(window, c), *c.def); break;
      case Kind::List: page::list(id_, index, path(window, c), *c.def); break;
      case Kind::Line: page::line(id_, index, path(window, c), *c.def); break;
    }
  }
  syncFromModel();
}

WindowElement::~WindowElement() { page::retire(id_); }

void WindowElement::retire() {
  // Clearing window_ makes every handler and syncFromModel return early, and it makes control()
  // return nullptr.
  window_ = nullptr;
  page::retire(id_);
}

Control* WindowElement::control(int index) const {
  if (!window_ || index < 0 || index >= static_cast<int>(window_->controls().size())) return nullptr;
  return &window_->controls()[static_cast<std::size_t>(index)];
}

void WindowElement::pointerAt(ui::Point p) {
  if (!window_) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().pointerMove(*w, p); });
}

void WindowElement::click(ui::Point down, ui::Point up) {
  if (!window_) return;
  ui::Window* w = window_;
  // A press on one control that is released over another control or over the background is no
  // click. The model gets the release point.
  if (w->hitTest(down) != w->hitTest(up)) return;
  desktop_.forward([&] { desktop_.app().click(*w, up); });
}

void WindowElement::press(int index) {
  Control* c = control(index);
  // Hidden or disabled controls cannot be pressed this way, just as they could not be clicked.
  if (!c || !c->visible || !c->enabled) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().clickOn(*w, c); });
}

void WindowElement::edited(int index, std::string text) {
  Control* c = control(index);
  if (!c || c->kind() != Kind::TextBox || c->def->readOnly) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().editText(*w, *c, std::move(text)); });
}

void WindowElement::chosen(int index, int item) {
  Control* c = control(index);
  if (!c || c->kind() != Kind::List || item < 0) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().chooseItem(*w, *c, static_cast<std::size_t>(item)); });
}

void WindowElement::key(Key key) {
  if (!window_) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().key(*w, key); });
}

// The model decides what closing means; the page's window only goes when the model says so.
void WindowElement::closeBox() {
  if (!window_) return;
  ui::Window* w = window_;
  desktop_.forward([&] { desktop_.app().closeBox(*w); });
}

void WindowElement::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  page::showWindow(id_, shown);
}

void WindowElement::syncFromModel() {
  if (!window_) return;
  const auto& controls = window_->controls();
  for (std::size_t i = 0; i < controls.size(); ++i)
    syncControl(static_cast<int>(i), controls[i], drawn_[i]);
}

void WindowElement::syncControl(int index, const Control& c, Drawn& d) {
  if (c.visible != d.visible) {
    d.visible = c.visible;
    page::visible(id_, index, c.visible);
  }
  if (c.kind() == Kind::Line) return;
  if (c.enabled != d.enabled) {
    d.enabled = c.enabled;
    page::enabled(id_, index, c.enabled);
  }
  if (c.back != d.back) {
    d.back = c.back;
    page::back(id_, index, c.back);
  }
  if (c.kind() == Kind::List && c.items != d.items) {
    d.items = c.items;
    page::items(id_, index, c.items);
    d.told = false;  // the choice is made again among the new items
  }
  // Hidden counters and flags are never laid out until they show.
  if (!c.visible || (d.told && c.text == d.text)) return;
  // The whole model text is remembered, not the shown part, so the next comparison is against the
  // model. A control whose text changed while hidden is updated once it shows, because d.text
  // still differs.
  d.text = c.text;
  d.told = true;
  switch (c.kind()) {
    case Kind::Label: page::caption(id_, index, shownPart(c)); break;
    case Kind::TextBox: page::boxText(id_, index, shownPart(c), isNews(*window_, c.text)); break;
    case Kind::List: page::choice(id_, index, c.text); break;
    case Kind::Line: break;
  }
}

}  // namespace volna::web
