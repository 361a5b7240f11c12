// The walk over the cells of a highlighted block.

#include "engine/model/highlighted_block.h"

#include <algorithm>

namespace tr10::model {
namespace {

// The cells of one row that lie within columns 0..lastColumn.
void visitRow(const HighlightArea& area, int32_t rung, int32_t side, int32_t lastColumn, const BlockCellVisit& visit) {
    const int64_t start = int64_t{area.firstColumn} + (side == 0 ? area.columnOffset : 0);
    const int64_t count = side == 0 ? area.side0CellsPerRow : area.side1CellsPerRow;
    const int64_t last = std::min(start + count - 1, int64_t{lastColumn});
    for (int64_t column = std::max(start, int64_t{0}); column <= last; ++column) {
        visit(rung, side, static_cast<int32_t>(column));
    }
}

} // namespace

void forEachBlockCell(const state::LadderIndex& index, const HighlightArea& area, const BlockCellVisit& visit) {
    if (area.firstRung < 0 || (area.firstSide != 0 && area.firstSide != 1)) return;
    const int32_t lastRung = index.upperBound(1);
    const int32_t lastColumn = index.upperBound(3);
    const bool hasSide1 = area.side1CellsPerRow > 0;
    const bool bothSides = hasSide1 && area.side0CellsPerRow > 0;
    int32_t side = area.firstSide;
    int32_t rung = area.firstRung;
    for (int32_t row = 0; row < area.rows && rung <= lastRung; ++row) {
        visitRow(area, rung, side, lastColumn, visit);
        const bool nextRung = side == 1 || !hasSide1;
        if (nextRung) ++rung;
        if (bothSides) {
            side = 1 - side;
        } else if (!nextRung) {
            break;  // every later row would be this one again
        }
    }
}

} // namespace tr10::model
