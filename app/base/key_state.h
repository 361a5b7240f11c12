// Keys and mouse buttons as the program reads them while it polls: each test
// is true while its key is held, from the input state that the application's
// event filter keeps (input_filter.h).
#pragma once

#include <cstdint>

namespace shell {

bool DeleteKeyDown();
bool ControlKeyDown();
bool ShiftKeyDown();
bool TabKeyDown();
bool UpArrowKeyDown();
bool DownArrowKeyDown();
bool LeftArrowKeyDown();
bool RightArrowKeyDown();

// 1 up, 2 down, 3 left, 4 right (tested in that order), 0 none.
int32_t ArrowKeyDown();

// Non-zero when numeric text boxes accept the character code of a key press:
// 8, 13, 37, 39, 46 and the digits 48 to 57.
int32_t IsNumericEditKey(int32_t characterCode);

// Processes window events until the engine reports no mouse button down.
void WaitMouseRelease();

} // namespace shell
