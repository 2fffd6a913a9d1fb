#pragma once

// Keys from Qt to the model, and the model's keyboard focus mirrored as Qt's. The model decides
// what a key does (core/keyboard.h); this only translates.

#include <optional>

#include "core/keyboard.h"

class QKeyEvent;

namespace volna::qt {

class WindowWidget;

// The model's key for a key press, or nullopt for one it leaves alone (letters, keys held with
// Ctrl or Alt, ...).
std::optional<Key> modelKey(const QKeyEvent& event);
// Gives Qt's keyboard focus to the entry box or list that has the model's focus, and otherwise
// to the window itself, so no box keeps typing after the model moved on.
void followModelFocus(WindowWidget& widget);

}  // namespace volna::qt
