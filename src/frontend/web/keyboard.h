#pragma once

// Keys from the page to the model, and the model's keyboard focus mirrored as the page's. The
// model decides what a key does (core/keyboard.h); this only translates.

#include <optional>
#include <string_view>

#include "core/keyboard.h"

namespace volna::web {

class WindowElement;

// The model's key for a key the page reports by its DOM name (`KeyboardEvent.key`), or nullopt
// for one it leaves alone (letters, keys held with Ctrl, Alt or Meta, ...).
std::optional<Key> modelKey(std::string_view name, bool shift, bool otherModifiers);
// Gives the page's focus to the control that has the model's focus, and otherwise to the window
// itself, so keys keep reaching the game and no box keeps typing after the model moved on.
void followModelFocus(WindowElement& element);

}  // namespace volna::web
