/*
 * Classifies labels for screen readers and tells help-box news apart from the focused control's
 * help.
 */
#include "frontend/web/accessibility.h"

#include "core/keyboard.h"

namespace volna::web {

page::LabelKind labelKind(const ui::Control& c, std::string& description) {
  // The returned kind only views this string, so it must outlive the kind.
  description = ui::joinLines(c.def->help);
  return {keyboard::isButton(c), description};
}

bool isNews(const ui::Window& w, const std::string& help) {
  const ui::Control* focused = keyboard::focused(w);
  return !focused || ui::joinLines(focused->def->help) != help;
}

}  // namespace volna::web
