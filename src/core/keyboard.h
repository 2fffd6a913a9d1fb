#pragma once

// Playing with the keyboard: every rule of it, read from the window tables. The keyboard only
// adds ways to reach what the pointer does; it never does anything a pointer could not.
//
// Each window has at most one keyboard focus: a button (a label with a click handler or a
// hand-over), an entry box or the drop-down list, usable while it is visible and enabled. A
// focus that becomes unusable is kept, so it comes back when its control does.

#include "core/ui/window.h"

namespace volna {

class App;

enum class Key { Tab, BackTab, Up, Down, Left, Right, Enter, Space, Escape };

namespace keyboard {

// A label the player can click to make something happen.
bool isButton(const ui::Control& c);
// A button, an entry box (not the read-only help box) or the list, visible and enabled.
bool canFocus(const ui::Control& c);
// The control with a usable keyboard focus, or nullptr when there is none.
ui::Control* focused(ui::Window& w);
const ui::Control* focused(const ui::Window& w);

// A window shown without a focus whose first control to take one is an entry box or the list
// starts with the focus there, as a form does, so the player can type at once. Nothing is
// highlighted and no help is written: the pointer has not moved.
void shown(ui::Window& w);

// An entry box or the list with the focus keeps its own editing keys (arrows, Space); it hands
// these on to the game, whatever front-end runs it.
bool handedOn(Key key);

// A click on an entry box or the list gives it the focus, as on any desktop.
void clicked(ui::Window& w, ui::Control& c);

// What one key does on window w. Call it through App::key, which runs it as a player event.
void press(App& app, ui::Window& w, Key key);

}  // namespace keyboard
}  // namespace volna
