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
// With cells highlighted or objects selected: drops both and redraws.
void UnselectAndRedraw();
// Selects the diagram's objects inside the band (corners in pane diagram
// pixels; skipLocked leaves locked objects out), a grouped one with its
// group; several get a group container. Returns how many were selected.
int32_t SelectObjectsInRubberBand(int32_t pane, PanePoint first, PanePoint second, int32_t skipLocked);
// Selects the next (backwards: previous) object after the selected one,
// wrapping round: a group once, at its first member; visibleOnly only those
// the last used pane shows, textBoxesOnly only text boxes. Nothing with
// cells highlighted, nothing selected or one object at most.
void SelectNextDrawingObject(int32_t backwards, int32_t visibleOnly, int32_t textBoxesOnly);
// Grows the pane's frame from the block's area to enclose the object (pane pixels).
void FitHighlightAreaToObject(int32_t pane, HighlightArea& area, int32_t object);
// Recomputes the block's geometry in the pane and fits its frame around
// the selected object, if any.
void SyncHighlightWithSelectedObject(int32_t pane);
// Moves the selected drawing objects with a block moved by its move offsets.
void MoveSelectedObjectsWithCells(int32_t pane, const HighlightArea& area);

} // namespace editing
