// Dragging drawing objects with the mouse: editing modes that move every
// selected object and the group container, or resize the selected object by
// one of its handles, snapped to the snap grid or the cell pitch, with an
// inverted outline in the pane's back buffer.
#pragma once

#include <QPoint>
#include <cstdint>

namespace editing {

// Moves the selection by dragging object (the selected object or the
// container) from the press point (client pixels; given back snapped) until
// the release; 1 when the objects moved, else 0 (also for a pane other than
// 0 or 1). A move saves its undo point and marks the diagram modified.
int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap);

// Resizes object by dragging its handle (1 to 8: the corners from the top
// left clockwise, then the middles of the top, right, bottom and left sides)
// until the release, in steps of the cell pitch with Ctrl or snapping off,
// else of the snap grid at zoom; proportional kinds, and with Shift but not
// Ctrl every kind but the line, stay square. 1 when the object's box changed
// (the diagram is then marked modified), else 0: also for a pane other than 0
// or 1 and while the zoom window takes a corner itself. The object ends
// selected and anchored afresh to its nearest cells.
int32_t DragResizeHandle(int32_t pane, int32_t object, int32_t handle, int32_t snap, float zoom);

} // namespace editing
