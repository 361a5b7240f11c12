// Dragging the selected drawing objects with the mouse: an editing mode that
// moves every selected object and the group container, snapped to the snap
// grid or the cell pitch, with an inverted outline in the pane's back buffer.
#pragma once

#include <QPoint>
#include <cstdint>

namespace editing {

// Moves the selection by dragging object (the selected object or the
// container) from the press point (client pixels; given back snapped) until
// the release; 1 when the objects moved, else 0 (also for a pane other than
// 0 or 1). A move saves its undo point and marks the diagram modified.
int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap);

} // namespace editing
