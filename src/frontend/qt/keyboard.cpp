/*
 * Translates Qt key presses into the model's keys and mirrors the model's keyboard focus onto Qt
 * widgets. Desktop's sync calls followModelFocus for the shown active window after each pass, so
 * Qt's focus follows the model.
 */
#include "frontend/qt/keyboard.h"

#include <QKeyEvent>

#include "frontend/qt/window_widget.h"

namespace volna::qt {

std::optional<Key> modelKey(const QKeyEvent& event) {
  // Shift only makes Tab a BackTab (and Qt reports that as Key_Backtab already).
  if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Tab: return event.modifiers() & Qt::ShiftModifier ? Key::BackTab : Key::Tab;
    case Qt::Key_Backtab: return Key::BackTab;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Escape: return Key::Escape;
    default: return std::nullopt;
  }
}

void followModelFocus(WindowWidget& widget) {
  ui::Window* w = widget.model();
  if (!w) return;
  QWidget* want = &widget;
  // A focused label, or a box whose editor is not built yet because it has no text, leaves the
  // focus on the window itself.
  if (const ui::Control* c = keyboard::focused(*w); c && c->kind() != ui::Kind::Label)
    if (QWidget* box = widget.child(c->name(), c->index())) want = box;
  // Focus is set only when it differs, so repeated syncs raise no new focus events.
  if (widget.focusWidget() != want) want->setFocus(Qt::OtherFocusReason);
}

}  // namespace volna::qt
