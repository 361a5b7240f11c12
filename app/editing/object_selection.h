// Dropping the selection of drawing objects and of cells, and keeping the
// block's frame around a drawing object selected with it.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace editing {

// Drops the drawing objects' selection and handles; the block's frame goes
// back to its cells (with no cells highlighted Cut and Copy go off). No redraw.
void UnhighlightDrawingObjects();
// Drops the drawing objects' selection and the cell highlight. No redraw.
void UnhighlightAll();
// Grows the pane's frame from the block's area to enclose the object (pane pixels).
void FitHighlightAreaToObject(int32_t pane, HighlightArea& area, int32_t object);
// Recomputes the block's geometry in the pane and fits its frame around
// the selected object, if any.
void SyncHighlightWithSelectedObject(int32_t pane);
// Moves the selected drawing objects with a block moved by its move offsets.
void MoveSelectedObjectsWithCells(int32_t pane, const HighlightArea& area);

} // namespace editing
