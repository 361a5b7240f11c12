// What a press in a diagram pane means in design mode, and starting it: the
// drawing layer first, then multi-cell symbols, then the part of the cell
// under the pointer.
#pragma once

#include <QPoint>
#include <cstdint>

namespace editing {

// A press of the button (1 left, 2 right, 3 middle) at the point (client
// pixels) of pane 0 or 1, with Shift held or not; returns once the press is
// over.
void DiagramMouseDown(int32_t pane, QPoint point, int32_t button, bool shift);

} // namespace editing
