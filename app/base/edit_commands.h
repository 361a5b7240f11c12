// The Edit menu's commands and the insertion of power sources and modules.
#pragma once

#include <cstdint>

namespace shell {

// Pending: an Edit command (0 undo, 1 redo, 2 cut, 3 copy, 4 paste, 5 delete,
// 12 rungs and columns, 13 select or unselect, 14 insert and 15 save a
// diagram template); fromMenu is set when a menu item ran it. The
// placeholder does nothing.
void EditMenuCommand(int32_t code, bool fromMenu);
// Pending: inserts a power point set (0..2) or a transformer (3..9). The
// placeholder inserts nothing.
void InsertPowerSourceCommand(int32_t code);
// Pending: inserts a module: 0 PLC I/O, 1 terminal strip, 2 variable-speed
// drive, 3 soft starter. The placeholder inserts nothing.
void InsertModuleCommand(int32_t code);

} // namespace shell
