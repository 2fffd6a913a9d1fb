#pragma once

// The game's windows for screen readers. The page's elements carry what the browser's
// accessibility tree needs: a label that does something is a button named by its caption,
// with its help as its description; the other labels are text; hidden controls are not
// displayed and disabled ones are marked so. The help box is a live region, and says aloud
// only what is news: a battle's message, not the help of the button the focus just reached,
// which the button's description has said already.

#include <string>

#include "core/ui/window.h"
#include "frontend/web/page.h"

namespace volna::web {

// `description` receives the label's help, which the kind refers to.
page::LabelKind labelKind(const ui::Control& c, std::string& description);

// Whether a new text of the help box is news to a player who hears the focused control.
bool isNews(const ui::Window& w, const std::string& help);

}  // namespace volna::web
