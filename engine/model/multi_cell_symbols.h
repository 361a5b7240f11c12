// Multi-cell symbols over the grid: their objects placed in a pane, their
// outlines at 100 % and the picture item each edge cell of a block shows.
#pragma once

#include "tr10/records.h"

namespace tr10::model {

// Whether the symbol's block, rung lines R..R+H and column lines C..C+W,
// lies wholly inside a grid of that size.
bool isBlockInGrid(const MultiCellSymbol& symbol, DiagramSize size);

// Recomputes the corner points of every object of every symbol for pane 0:
// the body's objects (range 0) from their placement records, the objects of
// picture items 1 to 25 relative to the cell that shows the item. An item
// range that reaches beyond the object table is cleared to (0, 0) first.
void setAllMultiCellSymbolObjectValues();

// Recomputes the corner points of one object of the multi-cell-symbol set
// for pane 0, 1 or 2 (the 100 % geometry): as a body object of the symbol,
// or with `item` as a picture-item object, relative to the cell that shows
// it. Nothing for a pane, symbol or object outside its table.
void setMultiCellSymbolObjectValues(int32_t pane, int32_t symbol, int32_t object, bool item);

// Stores every symbol's outline in the 100 % geometry into both of its
// outline fields.
void setAllMultiCellSymbolOutlineRects();

// Gives every edge cell of every symbol's block that lies in the grid the
// picture item that fits the wires connected to it from outside the block.
void setAllMultiCellSymbolPictureItemPtrs();

} // namespace tr10::model
