#pragma once

#include <string>
#include <vector>

#include "core/app.h"
#include "core/ui/table.h"

namespace volna {

// The 31 windows of the game by name, each table built when its window is first needed.
const WindowTables& windowTables();
// The tables of all 31 windows, all built.
const std::vector<const ui::WindowDef*>& allWindows();

// The order in which the shutdown sequence closes the game's windows. The title window is
// not in it: while it is open it is the only window.
std::vector<std::string> shutdownOrder();

}  // namespace volna
