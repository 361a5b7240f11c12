// What lies under the pointer in a diagram pane: the hover cell, what the
// menus know of a cell, the status panels, the pane's tip with a symbol's
// relations, the highlighted related groups and the symbol menu icon.
#pragma once

#include "app/base/cell_records.h"

#include <QPoint>
#include <cstdint>

namespace editing {

// Stores the cell part under the mouse; pane -1 for none. Always 0.
int32_t SetHoverCell(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t hotArea);
// The cell's own fields and, for a symbol number above 0, its symbol's.
shell::CellInfo GetCellInfo(int32_t rung, int32_t side, int32_t column);
// Describes the cell part under the cursor in the pane: 11 over a grid
// cell, else -1. Texts, highlights and the icon change only when the cell
// part does, never while the power is on or tripped or an in-place box has
// the focus. showEmpty 0 leaves empty cells undescribed. The point is not
// used: the cursor is read.
int32_t ShowHoverInfo(int32_t pane, QPoint point, int32_t showEmpty);
// Forgets the hover cell and clears the tips unless the cursor is over a cell of the pane.
void ResetHoverOutsideGrid(int32_t pane);
// Takes the icon's copies of the hover cell and of the cell's information
// with the icon kind and its extra value, and (kind 0 aside) arms the icon
// at (x, y) twips, kept at least 105 from the left and 1950 from the top.
void ShowSymbolMenuIcon(int32_t rung, int32_t side, int32_t column, int32_t kind, int32_t extra, int32_t x,
                        int32_t y);

} // namespace editing
