#pragma once

// The page's side of drawing and asking: the functions of page.js that build and change the
// DOM, show a message box and keep the save folder in the browser's storage. The front-end
// decides what changes; these only carry it out. Windows are known to the page by their model
// instance, controls by their place in the window's table.

#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "core/ui/geometry.h"
#include "core/ui/table.h"

namespace volna::web::page {

// What a label is, for its look and for screen readers.
struct LabelKind {
  bool button = false;  // clicking it does something
  std::string_view description;  // its help, said after its name
};

void window(int id, std::string_view name, std::string_view caption);
void label(int id, int index, std::string_view path, const ui::ControlDef& def, const LabelKind& kind);
void box(int id, int index, std::string_view path, const ui::ControlDef& def);
void list(int id, int index, std::string_view path, const ui::ControlDef& def);
void line(int id, int index, std::string_view path, const ui::ControlDef& def);

// A label's caption (as much of it as it can show); the page lays it out.
void caption(int id, int index, std::string_view text);
// A text box's text. `announce`: a screen reader should read it out as news.
void boxText(int id, int index, std::string_view text, bool announce);
void items(int id, int index, const std::vector<std::string>& items);
// The list's text: one of its items, or a text shown in place of a choice.
void choice(int id, int index, std::string_view text);
void back(int id, int index, ui::Color colour);
void visible(int id, int index, bool visible);
void enabled(int id, int index, bool enabled);

void showWindow(int id, bool shown);
// The active window: in front of any other, and the one keys go to.
void front(int id);
// Gives the DOM focus to a control of the window, or to the window itself (index -1), unless
// the player is busy outside the game (the page's own buttons).
void focus(int id, int index);
// The model has discarded the window: its elements go.
void retire(int id);
// No window is left: the page says the game is over and offers to start again.
void ended();

// Waits until the player has dismissed the box.
void messageBox(Icon icon, std::string_view title, std::string_view text);
// Copies the save folder into the browser's storage; on failure puts back what the storage
// holds and returns the reason, else an empty string.
std::string keepSaves();
// The save folder as the browser's storage holds it, replacing what is in memory.
void reloadSaves();

}  // namespace volna::web::page
