// The Options and Help menus' commands.
#pragma once

#include <cstdint>

namespace shell {

// An Options command: 0 diagram size, 1 ladder diagram options, 2
// environment options, 3 snap to grid, 4 set up sound effects, 5 sound
// effects on or off, 6 project options; other codes do nothing.
void OptionsMenuCommand(int32_t code);
// A Help command: 0 the help file, 2 the download wizard, 4 the About box;
// other codes do nothing. Errors inside are ignored.
void HelpMenuCommand(int32_t code);
// Opens the ladder diagram options on a page: 1 "Fonts", 2 "Legend".
void ShowDiagramOptions(int32_t page);

} // namespace shell
