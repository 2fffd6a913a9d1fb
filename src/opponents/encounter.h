#pragma once

// What the arena and the outskirts do alike when the player picks whom to fight: draw the
// opponent, count the bout or visit that may open the next class or place, and prepare the
// battle screen.

#include <string_view>

#include "core/app.h"
#include "opponents/rosters.h"

namespace volna::opponents {

// Reseeds the generator, then draws d = Int(r × n), kept within 0 to n − 1 whatever a scripted
// draw holds.
int drawOpponent(App& app, int n);

// One more bout or visit on window.syouri(counter); from `threshold` on, window.<reveals> is
// shown (again and again, without further effect).
void count(App& app, std::string_view window, int counter, int threshold, std::string_view reveals);

// The opponent's values and the player's current ones written into sento, then on to the
// battle at the main screen's place.
void startFight(App& app, ui::Window& from, const Fighter& opponent);

}  // namespace volna::opponents
