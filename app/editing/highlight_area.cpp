// Walking the cells of the highlighted block.

#include "app/editing/highlight_area.h"
#include "app/base/cell_sides.h"

namespace editing {

namespace block_walk {
}  // namespace block_walk

// Turns the highlight record into direct calls of visit, one cell at a time from left to right
// within a row, and stores nothing, so a block with no rows makes no calls.
void WalkHighlightArea(const HighlightArea& area, BlockPlace place,
                       const std::function<void(const BlockCell&)>& visit) {
    const bool moved = place == BlockPlace::Moved;
    const int32_t firstRung = area.firstRung + (moved ? area.rungMoveOffset : 0);
    const int32_t firstColumn = area.firstColumn + (moved ? area.columnMoveOffset : 0);
    const bool bothSides = area.side0CellsPerRow > 0 && area.side1CellsPerRow > 0;
    int32_t side = area.firstSide;
    int32_t rungCounter = 0;
    for (int32_t row = 0; row < area.rows; ++row) {
        const bool rungCells = side == shell::kRungSide;
        const int32_t offset = rungCells ? 0 : area.columnOffset;
        const int32_t cells = rungCells ? area.side1CellsPerRow : area.side0CellsPerRow;
        for (int32_t k = 0; k < cells; ++k) visit({firstRung + rungCounter, side, firstColumn + offset + k, row});
        // A rung's column cells come before its rung cells, so the rung moves on after the latter:
        // four rows starting on the column side give rung offsets 0, 0, 1, 1.
        if (rungCells || area.side1CellsPerRow == 0) ++rungCounter;
        if (bothSides) side = rungCells ? shell::kColumnSide : shell::kRungSide;
    }
}

}  // namespace editing
