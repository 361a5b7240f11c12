// Walking the cells of the highlighted block that the program's
// HighlightArea record describes, forward or in the order of a move.
#pragma once

#include "engine/model/ladder_index.h"
#include "tr10/records.h"

#include <cstdint>
#include <functional>

namespace tr10::model {

using BlockCellVisit = std::function<void(int32_t rung, int32_t side, int32_t column)>;

// Calls visit for every cell of the block that lies in the grid, row by row
// in the block's order: a row is the cells of one side of one rung, starting
// at the first column (side 1) or the first column plus the column offset
// (side 0); after a side-1 row, or any row of a block without side-1 cells,
// the rung advances; a block with cells on both sides alternates its sides.
// A record that cannot describe a block (first rung below 0, first side
// neither 0 nor 1) visits nothing.
void forEachBlockCell(const state::LadderIndex& index, const HighlightArea& area, const BlockCellVisit& visit);

// The same cells in an order that lets each move by the offsets without
// overwriting a cell of the block not yet moved: rows last to first when the
// rung offset is above 0, and within a row columns right to left when the
// column offset is above 0.
void forEachBlockCellForMove(const state::LadderIndex& index, const HighlightArea& area, int32_t rungOffset,
                             int32_t columnOffset, const BlockCellVisit& visit);

} // namespace tr10::model
