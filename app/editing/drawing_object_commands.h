// Commands on the selected drawing objects of the diagram's drawing layer:
// nudging and resizing them by a step, their order, deleting them, grouping
// them, and the Drawing Tool Options window that shows them.
#pragma once

#include <cstdint>

namespace editing {

// Moves the selection by one step (1 up, 2 down, 3 left, 4 right): the snap
// step, with Ctrl the cell pitch, else 1 pixel, at 100 %. Refused when it
// would leave the diagram's area or cells are highlighted.
void NudgeDrawingObjects(int32_t direction);
// Grows (buttons 1 to 4) or shrinks (5 to 8) the selection by one step at a
// side, a corner or a line's end, as its kind takes it. Refused when a box
// would lose its width or height, leave the area or pass the resize limit,
// and while the diagram or the drawing layer is locked.
void ResizeDrawingObjectsByStep(int32_t button);
// Deletes the selected drawing objects with their texts and anchors, hides
// the drawing-tool options and marks the diagram modified when any went.
// The caller takes the undo snapshot and redraws.
void DeleteSelectedDrawingObjects();
// Draws the selection last (front) or first (back); nothing while the
// diagram or the drawing layer is locked.
void BringDrawingObjectsToFront();
void SendDrawingObjectsToBack();
// The group toggle: when the selection is one group, that group loses its
// number; any other selection becomes a new group. Then a redraw.
void ToggleSelectionGroup();
// Shows the Drawing Tool Options window for the selection or the tool (show
// non-zero, no cells highlighted), else hides it; -1 takes either option
// from the selection or the tool.
void ShowDrawingToolOptions(int32_t show, int32_t lockToGrid, int32_t autoAdjustSize);
// Sets the window up anew without showing it (show non-zero), or hides it.
void RefreshDrawingToolOptions(int32_t show);

}  // namespace editing
