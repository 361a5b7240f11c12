// Moving the highlighted block of cells: the drag of its frame, the check of
// its destination, the move itself with everything that refers to the cells.
#pragma once

#include "tr10.h"

#include <QPoint>
#include <cstdint>

namespace editing {

// Drags the block's frame with the left button from the press point and
// moves the block where it is released, when the place is free; the move is
// undoable ("Move") whether or not the block moved.
void DragHighlightedCells(int32_t pane, QPoint point);
// 1 when the block's cells may go to the first rung and column: no
// destination cell outside the block holds a symbol; else 0.
int32_t CheckBlockDestination(const HighlightArea& area, int32_t firstRung, int32_t firstColumn);
// Points the workbook's action links of the block's cells at the cells moved by the move offsets.
void MoveBlockActionLinks(const HighlightArea& area);
// Selects the block between two cells and moves it by the offsets: the
// engine's answer (1 moved, 0 refused), 0 when no cell was selected.
int32_t MoveCellBlock(int32_t rung1, int32_t side1, int32_t column1, int32_t rung2, int32_t side2, int32_t column2,
                      int32_t rungOffset, int32_t columnOffset);

} // namespace editing
