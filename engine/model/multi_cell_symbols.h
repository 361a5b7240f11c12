// Multi-cell symbols over the grid: the cells of a block and the walk over
// them, their objects placed in a pane, their outlines, the picture item each
// edge cell of a block shows, lookups by point and by cell, the room test and
// place search, and the position of a cell within its symbol.
#pragma once

#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::model {

// ---- Blocks --------------------------------------------------------------------

// The block of a symbol with first rung R, first column C, width W and height
// H: on rung lines R..R+H the horizontal cells (side 1) of columns C..C+W-1,
// on rungs R+1..R+H the vertical cells (side 0) of columns C..C+W.
struct Block {
    int32_t rung = 0;
    int32_t column = 0;
    int32_t width = 0;
    int32_t height = 0;
};

Block blockOf(const MultiCellSymbol& symbol);

// Whether the cell is one of the block's.
bool isBlockCell(const Block& block, int32_t rung, int32_t side, int32_t column);

// Whether the symbol's block, rung lines R..R+H and column lines C..C+W,
// lies wholly inside a grid of that size.
bool isBlockInGrid(const MultiCellSymbol& symbol, DiagramSize size);

// Visits the block's cells in the order every routine walks them: rung line
// by rung line from R to R+H, on each the vertical cells (skipped on rung R)
// and then the horizontal ones, columns left to right. The visit returns
// false to stop the walk; walkBlock then returns false. Callers keep the
// block to a size they can walk.
template <class Visit>
bool walkBlock(const Block& block, Visit visit) {
    const int64_t lastRung = int64_t{block.rung} + block.height;
    for (int64_t rung = block.rung; rung <= lastRung; ++rung) {
        const auto r = static_cast<int32_t>(rung);
        if (rung != block.rung) {
            for (int64_t column = block.column; column <= int64_t{block.column} + block.width; ++column) {
                if (!visit(r, 0, static_cast<int32_t>(column))) return false;
            }
        }
        for (int64_t column = block.column; column < int64_t{block.column} + block.width; ++column) {
            if (!visit(r, 1, static_cast<int32_t>(column))) return false;
        }
    }
    return true;
}

// ---- Placing objects -------------------------------------------------------------

// The x (or y) in pane 0, 1 or 2 of a body object's coordinate for a block
// whose first column (rung) and width (height) are given: the zoomed pixel
// offset from a base the placement type picks (1 the start of cell k, 2 the
// end of cell k, 3 the wire of a crossing cell, 4 the centre of the block,
// any other 0), rounded half to even. 0 for any other pane.
int32_t multiCellSymbolX(int32_t pane, int32_t firstColumn, int32_t width, const MultiCellPlacement& placement);
int32_t multiCellSymbolY(int32_t pane, int32_t firstRung, int32_t height, const MultiCellPlacement& placement);

// Recomputes the corner points of one object of set 1 for the pane: as a
// body object of the symbol, or (item) as a picture-item object relative to
// the cell that shows it. Nothing for an object outside the object or
// placement table, a body object of a symbol outside 1..upper bound, or a
// pane outside 0..2.
void setMultiCellSymbolObjectValues(int32_t pane, int32_t symbol, int32_t object, bool item);

// Recomputes the corner points of every object of every symbol for pane 0:
// the body's objects (range 0) from their placement records, the objects of
// picture items 1 to 25 relative to the cell that shows the item. An item
// range that reaches beyond the object table is cleared to (0, 0) first.
void setAllMultiCellSymbolObjectValues();

// ---- Outlines ----------------------------------------------------------------------

// The block's outline in pane 0, 1 or 2: from the left edge of column C's
// vertical-cell box to the right edge of column C+W's, from the top of rung
// R's horizontal-cell box to the bottom of rung R+H's. False, leaving the
// rectangle alone, for a symbol outside 1..upper bound or another pane.
bool multiCellSymbolOutline(int32_t pane, int32_t symbol, PaneRect& outline);

// Stores the symbol's (every symbol's) outline in the 100 % geometry into
// both of its outline fields.
void setMultiCellSymbolOutlineRect(int32_t symbol);
void setAllMultiCellSymbolOutlineRects();

// ---- Picture items -------------------------------------------------------------------

// Gives every edge cell of every symbol's block that lies in the grid the
// picture item that fits the wires connected to it from outside the block.
void setAllMultiCellSymbolPictureItemPtrs();

// ---- Lookups ---------------------------------------------------------------------------

// The first symbol whose outline in the pane, shifted by the scroll offsets,
// holds the point, edges included; 0 when none.
int32_t multiCellSymbolIdFromXY(int32_t pane, int32_t x, int32_t y, int32_t horizontalScroll,
                                int32_t verticalScroll);

// The first framed text box of the symbol's ranges 0 to 25 whose rectangle,
// recomputed for the pane and shifted by the scroll offsets, holds the point
// (picture-item boxes in their cell-relative coordinates); 0 when none.
int32_t multiCellSymbolTextBoxId(int32_t pane, int32_t symbol, int32_t x, int32_t y, int32_t horizontalScroll,
                                 int32_t verticalScroll);

// The first symbol whose block holds the cell; 0 when none.
int32_t multiCellSymbolIdFromPosition(int32_t rung, int32_t side, int32_t column);

// ---- Room ------------------------------------------------------------------------------

// Whether a block of that size at that place lies in the grid and each of its
// cells is empty: no symbol pointer, no connecting line. Rung and column
// below 1 count as 1, width and height below 1 as 1.
bool isAreaEmptyForMultiCellSymbol(int32_t rung, int32_t column, int32_t width, int32_t height);

// The first place with room: from the start cell right and down, then from
// it left and up. False, leaving rung and column alone, when none has room.
bool startingPositionForMultiCellSymbol(int32_t startRung, int32_t startColumn, int32_t width, int32_t height,
                                        int32_t& rung, int32_t& column);

// ---- A cell within its symbol ---------------------------------------------------------------

// Whether every cell of the symbol's block is highlighted; false for a symbol
// outside 1..upper bound.
bool isEntireMultiCellSymbolHighlighted(int32_t symbol);

// Bits of a cell's position in its symbol: for the column bit 0 (first), 2
// (last) or 1 (middle), for the rung bit 3 (first), 5 (last) or 4 (middle);
// column line C+W and rung R+H count as middle. 0, leaving symbol alone, when
// the cell is not of kind -4; otherwise symbol becomes its owner.
int32_t multiCellPositionBits(int32_t rung, int32_t side, int32_t column, int32_t& symbol);

// The first non-zero position bits along the column (rungs 1..R) or the rung
// (columns 1..C) on that side; 0 when none.
int32_t columnMultiCellPositionBits(int32_t column, int32_t side, int32_t& symbol);
int32_t rungMultiCellPositionBits(int32_t rung, int32_t side, int32_t& symbol);

} // namespace tr10::model
