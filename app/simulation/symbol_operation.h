// Operating the symbol under a press while the power is on: the symbol's
// class and class type, the button and Shift decide what the press means.
#pragma once

#include <QPoint>
#include <cstdint>

namespace simulation {

// Operates the symbol under a press: the pane (-1 for none), the cursor on
// the screen (the hit test reads it itself), the button (1 left, 2 right, 3
// middle), Shift (1 held) and the press counter it updates (0 a press not
// yet handled, 1 handled again on each pass, 2 handled). A press that finds
// no symbol leaves the counter, so moved onto one it acts there.
void OperateSymbolUnderMouse(int32_t pane, QPoint cursor, int32_t button, int32_t shift, int32_t& pressCounter);

} // namespace simulation
