// The View commands that the View menu's rows run, with the commands the
// toolbar and the context menus fire: split modes, tool windows and layers.
#pragma once

#include <cstdint>

namespace shell {

// 0 split side by side, 1 one above the other, 2 volume window, 3 panel
// buttons, 4 symbol library, 5 grid layer, 6 reference boxes, 7 drawing
// layer, 8 snap grid, 10 one pane; any other code does nothing.
void ViewCommand(int32_t code);

} // namespace shell
