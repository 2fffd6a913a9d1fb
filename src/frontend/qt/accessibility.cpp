/*
 * Exposes the game's windows to Qt accessibility. The installed factory gives each WindowWidget a
 * WindowAccessible, whose children are rebuilt on every query from the model's visible controls.
 * Labels come from AccessibleLabels and are created lazily. Text boxes and the list use their own
 * Qt widgets' interfaces. Because labels have no QObject, each LabelAccessible is registered by
 * id, and the ids are deleted with the AccessibleLabels. AccessibleLabels::update compares labels
 * with what was last told and raises show, hide, name, state and focus events; the pass after a
 * window is shown raises only focus.
 */
#include "frontend/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include "core/keyboard.h"
#include "frontend/qt/desktop.h"
#include "frontend/qt/platform.h"
#include "frontend/qt/twips.h"
#include "frontend/qt/window_widget.h"

namespace volna::qt {

using ui::Control;
using ui::Kind;

namespace {

// One label of a window. It holds no Qt object of its own, so it is registered by id and
// lives as long as its window's widget.
class LabelAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The widget is held in a QPointer, so every query after the widget is destroyed finds it null
  // and the label reports itself invalid.
  LabelAccessible(Desktop& desktop, WindowWidget& widget, int index)
      : desktop_(desktop), widget_(&widget), index_(index) {}

  bool isValid() const override { return control() != nullptr; }
  // No QObject backs a label, which is why Qt cannot find it by object and AccessibleLabels
  // registers it by id instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // Only Name and Description are answered; every other text kind is empty.
  QString text(QAccessible::Text t) const override {
    const Control* c = control();
    if (!c) return {};
    // A screen reader is given the start of a very long caption, as the label shows it, not
    // megabytes to send and speak.
    if (t == QAccessible::Name) return displayStart(c->text, kLongestShown);
    if (t == QAccessible::Description) return displayText(ui::joinLines(c->def->help));
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const Control* c = control();
    if (!c) return {};
    // The table rectangle is in the widget's coordinates; accessibility rectangles are
    // screen-global, so the top left is mapped through the widget.
    const QRect r = wholePixels(c->def->rect);
    return {widget_->mapToGlobal(r.topLeft()), r.size()};
  }
  // Labels that the keyboard rules treat as buttons are announced as buttons; every other label is
  // static text.
  QAccessible::Role role() const override {
    const Control* c = control();
    return c && keyboard::isButton(*c) ? QAccessible::Button : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    const Control* c = control();
    if (!c) {
      s.invalid = true;
      return s;
    }
    // A visible label in a hidden window still counts as invisible.
    s.invisible = !c->visible || !widget_->isVisible();
    s.disabled = !c->enabled;
    if (keyboard::isButton(*c)) {
      s.focusable = true;
      // Focus is reported only while the window is shown, matching how AccessibleLabels::update
      // only raises events then.
      s.focused = widget_->model()->shown && keyboard::focused(*widget_->model()) == c;
    }
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    const Control* c = control();
    // Only button labels offer the press action; other labels return nullptr for it.
    if (type == QAccessible::ActionInterface && c && keyboard::isButton(*c))
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  // A screen reader's "press" is a click on the button.
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& action) override {
    Control* c = control();
    // A press on a hidden or disabled label, or one whose control is gone, is dropped.
    if (action != pressAction() || !c || !c->visible || !c->enabled) return;
    ui::Window* w = widget_->model();
    desktop_.forward([&] { desktop_.app().clickOn(*w, c); });
  }

 private:
  // The index is fixed at creation, so the interface follows whatever control sits at that
  // position in the model; past the end or without a model it yields null.
  Control* control() const {
    ui::Window* w = widget_ ? widget_->model() : nullptr;
    if (!w || index_ >= static_cast<int>(w->controls().size())) return nullptr;
    return &w->controls()[static_cast<std::size_t>(index_)];
  }

  Desktop& desktop_;
  QPointer<WindowWidget> widget_;
  int index_;
};

// A game window: its children are its visible labels, entry boxes, list and help box, in
// the order of its table.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(WindowWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Window), game_(widget) {}

  // Each call rebuilds the child list, so counting, indexing and searching are linear in the
  // number of controls.
  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto all = children();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)]
                                                               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto all = children();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const auto all = children();
    // Searched from the end, so a later child in table order wins where rectangles overlap; x and
    // y are screen coordinates, like rect().
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if ((*it)->rect().contains(x, y)) return *it;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    ui::Window* w = game_ ? game_->model() : nullptr;
    const Control* c = w ? keyboard::focused(*w) : nullptr;
    if (!c) return nullptr;
    // The pointer difference is the control's position in controls(), the same index
    // AccessibleLabels uses.
    const int index = static_cast<int>(c - w->controls().data());
    if (c->kind() == Kind::Label) return game_->accessibleLabels().label(index);
    // Entry boxes and the list answer through their Qt child widget; this is null if the widget
    // has no such child.
    return QAccessible::queryAccessibleInterface(game_->child(c->name(), c->index()));
  }

 private:
  std::vector<QAccessibleInterface*> children() const {
    std::vector<QAccessibleInterface*> out;
    ui::Window* w = game_ ? game_->model() : nullptr;
    if (!w) return out;
    for (std::size_t i = 0; i < w->controls().size(); ++i) {
      const Control& c = w->controls()[i];
      // Hidden controls, and any kind other than label, text box or list, are left out.
      if (!c.visible) continue;
      if (c.kind() == Kind::Label) {
        out.push_back(game_->accessibleLabels().label(static_cast<int>(i)));
      } else if (c.kind() == Kind::TextBox || c.kind() == Kind::List) {
        if (QWidget* box = game_->child(c.name(), c.index()))
          if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box))
            out.push_back(iface);
      }
    }
    return out;
  }

  QPointer<WindowWidget> game_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  // Returning nullptr for every other object lets Qt fall back to its own interfaces.
  if (auto* widget = dynamic_cast<WindowWidget*>(object)) return new WindowAccessible(widget);
  return nullptr;
}

}  // namespace

void installAccessibility() {
  // The static initialiser installs the factory once, however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  (void)installed;
}

AccessibleLabels::AccessibleLabels(Desktop& desktop, WindowWidget& widget)
    : desktop_(desktop), widget_(widget) {}

AccessibleLabels::~AccessibleLabels() {
  // A zero id marks a slot whose label was never requested.
  for (QAccessible::Id id : ids_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleLabels::label(int index) {
  if (index < 0) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  // Slots are grown with zeros up to the index; a zero is filled by registering a new interface.
  if (ids_.size() <= i) ids_.resize(i + 1, 0);
  if (!ids_[i])
    ids_[i] = QAccessible::registerAccessibleInterface(new LabelAccessible(desktop_, widget_, index));
  return QAccessible::accessibleInterface(ids_[i]);
}

void AccessibleLabels::raise(int index, QAccessible::Event type) {
  // label() creates and registers the interface if no query has asked for it yet.
  QAccessibleEvent event(label(index), type);
  QAccessible::updateAccessibility(&event);
}

void AccessibleLabels::update() {
  ui::Window* w = widget_.model();
  // A hidden window tells nothing; once shown, a screen reader reads it whole.
  if (!w || !w->shown || !QAccessible::isActive()) {
    // Clearing started_ makes the next shown pass record state silently, so showing a window does
    // not replay every label as a change.
    started_ = false;
    return;
  }
  const std::vector<Control>& controls = w->controls();
  // On a first pass told_ is only filled in; the events wait until there is an earlier state to
  // compare against.
  const bool telling = started_;
  told_.resize(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    if (c.kind() != Kind::Label) continue;
    Told& t = told_[i];
    const int index = static_cast<int>(i);
    if (telling && c.visible != t.visible)
      raise(index, c.visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    if (telling && c.visible && c.text != t.text) raise(index, QAccessible::NameChanged);
    if (telling && c.enabled != t.enabled) {
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent event(label(index), changed);
      QAccessible::updateAccessibility(&event);
    }
    if (c.text != t.text) t.text = c.text;
    t.visible = c.visible;
    t.enabled = c.enabled;
  }
  // Entry boxes and the list raise their own focus event when Qt's focus follows the model.
  const Control* focused = keyboard::focused(*w);
  const int focus = focused ? static_cast<int>(focused - controls.data()) : -1;
  // Focus is also announced on the first pass, so a reader learns where focus starts; only labels
  // are raised here.
  if (focus != focus_ || !telling) {
    if (focused && focused->kind() == Kind::Label) raise(focus, QAccessible::Focus);
    focus_ = focus;
  }
  started_ = true;
}

}  // namespace volna::qt
