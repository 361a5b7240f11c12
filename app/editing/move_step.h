// The step by which drawing objects move or resize: the cell pitch, the snap
// grid's steps or single pixels.
#pragma once

#include <QPoint>
#include <cstdint>

namespace editing {

// The (x, y) step of pane 0, 1 or 2 (2 the 100 % geometry): with ctrl the
// cell pitch (2 x connecting line + symbol - 1), else with snap the snap
// grid's steps at the pane's zoom, else (1, 1).
QPoint GetMoveStepSize(int32_t pane, bool ctrl, bool snap);

} // namespace editing
