// The cell layer of a pane: for a range of rungs and columns, the wires,
// corner stubs, symbol pictures, highlight fills and labels of the cells,
// the outlines of empty cells and absent lines while editing, and the
// connecting lines between the cells.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

struct CellRange {
    int32_t firstRung = 0;
    int32_t lastRung = -1;
    int32_t firstColumn = 0;
    int32_t lastColumn = -1;
};

// A range given as four Int16: first rung, last rung, first column, last column.
inline CellRange cellRangeOf(const int16_t* range) { return {range[0], range[1], range[2], range[3]}; }

// Draws the cells of the range in pane 0, 1 or 2's geometry, at the scrolls
// and zoom, limited to the cells that meet the clip rectangle. The look
// follows the power switch: running while it is on or tripped, else editing.
void drawCellLayer(Handle deviceContext, int32_t pane, const PaneRect& clip, CellRange range,
                   int32_t horizontalScroll, int32_t verticalScroll, float zoom);

// The range held to the used part of the grid (its last rung to the bottom
// used rung, its last column to the rightmost used column), as the running
// diagram is drawn.
CellRange usedPartOf(CellRange range);

// The contact-location list numbered round(listNumber) of a cell, laid out
// from the top-left corner of its box in pane 0..2's text sizes.
void drawContactLocationList(Handle deviceContext, int32_t pane, const PaneRect& box, float listNumber, bool print);

} // namespace tr10::render
