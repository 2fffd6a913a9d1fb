/*
 * Translates DOM key names into model keys and points the page's focus at the control the model
 * has focused, identified by its index in the window's table.
 */
#include "frontend/web/keyboard.h"

#include "frontend/web/page.h"
#include "frontend/web/window_element.h"

namespace volna::web {

std::optional<Key> modelKey(std::string_view name, bool shift, bool otherModifiers) {
  if (otherModifiers) return std::nullopt;
  // Shift only makes Tab a BackTab.
  if (name == "Tab") return shift ? Key::BackTab : Key::Tab;
  if (name == "ArrowUp") return Key::Up;
  if (name == "ArrowDown") return Key::Down;
  if (name == "ArrowLeft") return Key::Left;
  if (name == "ArrowRight") return Key::Right;
  if (name == "Enter") return Key::Enter;
  if (name == " ") return Key::Space;
  if (name == "Escape") return Key::Escape;
  return std::nullopt;
}

void followModelFocus(WindowElement& element) {
  ui::Window* w = element.model();
  if (!w) return;
  const ui::Control* c = keyboard::focused(*w);
  // Pointer subtraction gives the control's table index; with no focused control, -1 sends the
  // focus to the window itself.
  page::focus(element.id(), c ? static_cast<int>(c - w->controls().data()) : -1);
}

}  // namespace volna::web
