/*
 * Screens reach window and control state through Field, which finds its control by name through
 * the App's slots and keeps the pointer for as long as that window instance lives. App keeps one
 * slot per window name, creating a window from its definition (built lazily when given by table)
 * the first time it is touched. Closing moves the window into a holding list. Every player action
 * runs through event(), which turns ConversionError into a message box. When the outermost event
 * returns, event() frees the held windows and stops the program once no window is live.
 */
#include "core/app.h"

#include <algorithm>
#include <stdexcept>

namespace volna {

using ui::Control;
using ui::Kind;
using ui::Window;

// --- Field ---

Control& Field::control() const {
  // The slot pointer is cached for good: slots_ is a node-based map whose elements never move.
  // slot() throws std::out_of_range for an unknown window name.
  if (!slot_) slot_ = &app_->slot(window_);
  // A discarded window's controls went with it: only the same instance may be reused.
  if (found_ && slot_->live && slot_->live->instance() == instance_) return *found_;
  // Cleared before the lookup so that a throw from window() or control() leaves no stale pointer
  // behind.
  found_ = nullptr;
  // Creates the window if none is live, which may run its onCreate handler.
  Window& w = app_->window(*slot_);
  Control& c = w.control(control_, index_);
  instance_ = w.instance();
  found_ = &c;
  return c;
}

// For example window "sento", control "hp" and index 2 give "sento.hp(2)"; index -1 gives
// "sento.hp".
std::string Field::path() const {
  std::string p = window_;
  p += '.';
  p += control_;
  if (index_ >= 0) {
    p += '(';
    p += std::to_string(index_);
    p += ')';
  }
  return p;
}

std::string Field::text() const { return control().text; }
void Field::setText(std::string_view text) const { control().text = std::string(text); }
double Field::number() const { return leadingNumber(control().text); }

double Field::strict() const {
  const std::string& t = control().text;
  if (auto v = strictNumber(t)) return *v;
  // The message carries the field's path and its text, which event() appends to the error box.
  throw ConversionError(path() + " = \"" + t + "\"");
}

void Field::setNumber(double value) const { control().text = plainText(value); }
bool Field::visible() const { return control().visible; }
void Field::setVisible(bool visible) const { control().visible = visible; }
bool Field::enabled() const { return control().enabled; }
void Field::setEnabled(bool enabled) const { control().enabled = enabled; }

// --- App ---

App::App(Platform& platform, Random& random, const std::vector<const ui::WindowDef*>& windows,
         std::vector<std::string> closingOrder)
    : platform_(platform), random_(random), closingOrder_(std::move(closingOrder)) {
  for (const auto* d : windows) {
    // A second definition with the same name fails the emplace and is reported as a logic_error.
    auto [it, added] = slots_.emplace(d->name, WindowSlot{d});
    if (!added) throw std::logic_error("window declared twice: " + d->name);
    // Points into the map's own key, which stays at a fixed address.
    it->second.name = &it->first;
  }
}

App::App(Platform& platform, Random& random, const WindowTables& windows,
         std::vector<std::string> closingOrder)
    : platform_(platform), random_(random), closingOrder_(std::move(closingOrder)) {
  for (const WindowTable& t : windows.list) {
    // No definition yet; window() builds it through t.build the first time it is needed.
    auto [it, added] = slots_.emplace(t.name, WindowSlot{nullptr, t.build});
    if (!added) throw std::logic_error("window declared twice: " + t.name);
    it->second.name = &it->first;
  }
}

App::~App() = default;

void App::start() {
  // Set before showing the title so that events are accepted from then on.
  running_ = true;
  show(window("title"));
}

bool App::knows(std::string_view name) const { return slots_.find(name) != slots_.end(); }

WindowSlot& App::slot(std::string_view name) {
  auto it = slots_.find(name);
  if (it == slots_.end()) throw std::out_of_range("no such window: " + std::string(name));
  return it->second;
}

Window* App::existing(std::string_view name) {
  auto it = slots_.find(name);
  return it == slots_.end() ? nullptr : it->second.live;
}

Window& App::window(std::string_view name) { return window(slot(name)); }

Window& App::window(WindowSlot& slot) {
  if (slot.live) return *slot.live;
  if (!slot.def) {
    // Building happens once per slot; the built table's name must equal the name it was registered
    // under.
    slot.def = &slot.build();
    if (slot.def->name != *slot.name)
      throw std::logic_error("the table of " + *slot.name + " declares " + slot.def->name);
  }
  // The counter is incremented before use, so instance numbers start at 1 and 0 can mean "none".
  live_.push_back(std::make_unique<Window>(*slot.def, ++instances_));
  Window& w = *live_.back();
  slot.live = &w;
  // Only the very first instance sets this, so a window created again keeps its original place in
  // windows().
  if (!slot.firstCreated) slot.firstCreated = instances_;
  if (slot.def->onCreate) slot.def->onCreate(*this, w);
  return w;
}

std::vector<Window*> App::windows() {
  std::vector<std::pair<std::uint64_t, Window*>> order;
  for (auto& w : live_) order.emplace_back(slots_.find(w->name())->second.firstCreated, w.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Window*> out;
  for (auto& [first, w] : order) out.push_back(w);
  return out;
}

Field App::field(std::string_view path) {
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) throw std::out_of_range("not a field: " + std::string(path));
  std::string_view control = path.substr(dot + 1);
  int index = -1;
  if (!control.empty() && control.back() == ')') {
    const auto open = control.find('(');
    if (open == std::string_view::npos) throw std::out_of_range("not a field: " + std::string(path));
    // Takes what lies between the parentheses; for "hp(3)" the size is 5 and open is 2, giving a
    // length of 1 and the text "3". std::stoi throws on a non-numeric index.
    index = std::stoi(std::string(control.substr(open + 1, control.size() - open - 2)));
    control = control.substr(0, open);
  }
  return field(path.substr(0, dot), control, index);
}

void App::place(Window& w) {
  const ui::Rect screen = platform_.screen();
  if (w.def().start == ui::StartPosition::Centred) {
    // For example a screen 1920 wide and a window 800 wide give left = screen.left + 560.
    w.geometry.left = screen.left + (screen.width - w.geometry.width) / 2;
    w.geometry.top = screen.top + (screen.height - w.geometry.height) / 2;
  } else {
    const ui::Point p = platform_.defaultPlacement(w.geometry);
    w.geometry.left = p.x;
    w.geometry.top = p.y;
  }
  w.placed = true;
}

void App::show(Window& w) {
  // Placement happens once; later shows keep wherever the window was moved or placed.
  if (!w.placed) place(w);
  w.shown = true;
  keyboard::shown(w);
  // Showing the window that is already active does not run onActivate again.
  if (active_ == &w) return;
  active_ = &w;
  if (w.def().onActivate) w.def().onActivate(*this, w);
}

void App::hide(Window& w) {
  w.shown = false;
  // No other window becomes active in its place.
  if (active_ == &w) active_ = nullptr;
}

void App::close(Window& w) {
  auto it = std::find_if(live_.begin(), live_.end(), [&](auto& p) { return p.get() == &w; });
  if (it == live_.end()) return;  // already closed
  hide(w);
  // The slot is cleared only if it still points at this instance.
  if (WindowSlot& s = slot(w.name()); s.live == &w) s.live = nullptr;
  // Kept alive until the outermost event finishes, so the handler that closed it may still touch
  // it.
  closed_.push_back(std::move(*it));
  live_.erase(it);
}

void App::shutdown() {
  // Names with no live window are skipped; windows not named in the order stay open.
  for (const std::string& name : closingOrder_)
    if (Window* w = existing(name)) close(*w);
}

void App::placeLike(Window& target, const Window& source) {
  target.geometry.height = source.geometry.height;
  target.geometry.width = source.geometry.width;
  target.geometry.top = source.geometry.top;
  target.geometry.left = source.geometry.left;
  target.placed = true;
}

void App::screenSwitch(Window& from, std::string_view to) {
  Window& target = window(to);
  placeLike(target, window("メイン"));
  show(target);
  hide(from);
}

void App::screenReturn(Window& from, std::string_view to) {
  show(window(to));
  hide(from);
}

void App::setHelp(Window& w, std::string_view text) { w.control("help").text = std::string(text); }

void App::message(Icon icon, std::string_view title, std::string_view text) {
  platform_.messageBox(icon, std::string(title), std::string(text));
}

// Runs one player event. A caption that had to hold a number but did not (only a damaged
// value can do that) abandons the handler with a message instead of ending the program.
// When no window is left afterwards, the program has ended.
template <class F>
void App::event(F&& f) {
  if (!running_) return;
  ++depth_;
  // Any other exception restores the depth before it propagates, so later events still count
  // nesting correctly.
  try {
    f();
  } catch (const ConversionError& e) {
    message(Icon::Exclamation, "エラー", std::string("数値ではない値があるため、処理を中止しました。\r\n") + e.what());
  } catch (...) {
    --depth_;
    throw;
  }
  // pointerMove and click nest moveOver and clickOn, so the depth reaches 2; only the outermost
  // level frees closed windows and checks for the end.
  if (--depth_ == 0) {
    closed_.clear();
    if (live_.empty()) running_ = false;
  }
}

void App::pointerMove(Window& w, ui::Point p) {
  event([&] { moveOver(w, w.hitTest(p)); });
}

void App::click(Window& w, ui::Point p) {
  event([&] { clickOn(w, w.hitTest(p)); });
}

void App::moveOver(Window& w, Control* c) {
  event([&] {
    const ui::WindowDef& def = w.def();
    if (!c) {
      // Leaving every control for the background resets all highlighting labels to black.
      for (auto& other : w.controls())
        if (other.def->highlights) other.back = ui::kBlack;
      if (def.onBackgroundMove) def.onBackgroundMove(*this, w);
      if (def.backgroundHelp) setHelp(w, ui::joinLines(*def.backgroundHelp));
      return;
    }
    if (c->kind() == Kind::Label && c->def->highlights) c->back = ui::kHighlight;
    // A move handler replaces the control's static help text.
    if (c->def->onMove)
      c->def->onMove(*this, w, *c);
    else if (!c->def->help.empty())
      setHelp(w, ui::joinLines(c->def->help));
  });
}

void App::clickOn(Window& w, Control* c) {
  event([&] {
    if (!c) {
      if (w.def().onBackgroundClick) w.def().onBackgroundClick(*this, w);
    } else if (c->kind() == Kind::Label) {
      // The click handler runs first, then a switch, then a return, so a handler can prepare the
      // target before it is shown.
      if (c->def->onClick) c->def->onClick(*this, w, *c);
      if (!c->def->switchTo.empty()) screenSwitch(w, c->def->switchTo);
      if (!c->def->returnTo.empty()) screenReturn(w, c->def->returnTo);
    } else {
      // Every kind other than a label is handed to the keyboard logic.
      keyboard::clicked(w, *c);
    }
  });
}

void App::editText(Window& w, Control& c, std::string text) {
  (void)w;
  event([&] { c.text = std::move(text); });
}

void App::chooseItem(Window& w, Control& c, std::size_t item) {
  (void)w;
  event([&] {
    // An item index outside the list is ignored.
    if (item < c.items.size()) c.text = c.items[item];
  });
}

void App::closeBox(Window& w) {
  event([&] {
    if (w.def().closeBoxShutsDown)
      shutdown();
    else
      close(w);
  });
}

void App::key(Window& w, Key k) {
  event([&] { keyboard::press(*this, w, k); });
}

void App::moveWindow(Window& w, int left, int top) {
  event([&] {
    w.geometry.left = left;
    w.geometry.top = top;
    // Marked placed so that the next show keeps this position instead of placing the window again.
    w.placed = true;
  });
}

}  // namespace volna
