// Pending: the services of printing and export that the shell calls. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include <cstdint>

namespace output {

// Lets the printer the program prints to follow the system's default printer.
void FollowDefaultPrinter();
// The diagram's print preview: the whole diagram (custom 0) or the block of
// rungs and columns given (custom 1).
void PrintDiagram(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn);
// The wire-number generator window, shown modally.
void ShowGenerateWireNumbers();

} // namespace output
