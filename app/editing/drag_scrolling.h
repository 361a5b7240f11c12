// Scrolling a diagram pane from the editing code: the automatic step of every
// drag when the pointer reaches the pane's edge, and bringing a cell into view.
#pragma once

#include "tr10.h"

#include <QPoint>
#include <cstdint>

namespace editing {

// The cursor in the pane's client pixels.
QPoint CursorInPane(int32_t pane);
// The engine's auto-scroll step for the point (client pixels): 3 while it
// rests on the edge pixel, 25 past it (the point and the cursor are pulled
// back onto that pixel), negative towards the left or top, within the scroll
// range; (0, 0) away from the edges.
QPoint AutoScrollStep(int32_t pane, PanePoint& point);
// Adds the step to the pane's scroll bars, which move the pane's picture.
void ScrollPaneBy(int32_t pane, QPoint step);
// One drag turn's auto-scroll for a drag that does nothing between the step
// and the scroll: scrolls the pane towards the cursor held at its edge.
void AutoScrollPane(int32_t pane);
// Scrolls the pane in steps until the cell's symbol box is in view; a cell
// that already meets the pane's comfort rectangle scrolls nothing.
void ScrollCellIntoView(int32_t pane, int32_t rung, int32_t side, int32_t column);

} // namespace editing
