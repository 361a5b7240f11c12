// The Options and Help menus' commands.
#pragma once

#include <cstdint>

namespace shell {

// Pending: an Options command (0 diagram size, 1 ladder diagram options,
// 2 environment options, 3 snap to grid, 4 set up sound effects, 5 sound
// effects on or off, 6 project options). The placeholder does nothing.
void OptionsMenuCommand(int32_t code);
// Pending: a Help command (0 index, 2 download wizard, 4 About box). The
// placeholder does nothing.
void HelpMenuCommand(int32_t code);
// Pending: opens the ladder diagram options on a page (2 the legend). The
// placeholder opens nothing.
void ShowDiagramOptions(int32_t page);

} // namespace shell
