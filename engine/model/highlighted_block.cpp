// The walks over the cells of a highlighted block: forward, and ordered so
// that a block moving over itself never overwrites a cell before it moved.

#include "engine/model/highlighted_block.h"

#include <algorithm>
#include <vector>

namespace tr10::model {
namespace {

// The cells of one row that lie in the grid: columns first..last of one side
// of one rung; empty when last < first.
struct BlockRow {
    int32_t rung;
    int32_t side;
    int32_t first;
    int32_t last;
};

BlockRow clippedRow(const HighlightArea& area, int32_t rung, int32_t side, int32_t lastColumn) {
    const int64_t start = int64_t{area.firstColumn} + (side == 0 ? area.columnOffset : 0);
    const int64_t count = side == 0 ? area.side0CellsPerRow : area.side1CellsPerRow;
    const int64_t last = std::min(start + count - 1, int64_t{lastColumn});
    const int64_t first = std::max(start, int64_t{0});
    if (last < first) return {rung, side, 0, -1};
    return {rung, side, static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

// Calls visitRow for every row of the block in forward order.
template <class VisitRow>
void forEachBlockRow(const state::LadderIndex& index, const HighlightArea& area, VisitRow visitRow) {
    if (area.firstRung < 0 || (area.firstSide != 0 && area.firstSide != 1)) return;
    const int32_t lastRung = index.upperBound(1);
    const int32_t lastColumn = index.upperBound(3);
    const bool hasSide1 = area.side1CellsPerRow > 0;
    const bool bothSides = hasSide1 && area.side0CellsPerRow > 0;
    int32_t side = area.firstSide;
    int32_t rung = area.firstRung;
    for (int32_t row = 0; row < area.rows && rung <= lastRung; ++row) {
        visitRow(clippedRow(area, rung, side, lastColumn));
        const bool nextRung = side == 1 || !hasSide1;
        if (nextRung) ++rung;
        if (bothSides) {
            side = 1 - side;
        } else if (!nextRung) {
            break;  // every later row would be this one again
        }
    }
}

} // namespace

void forEachBlockCell(const state::LadderIndex& index, const HighlightArea& area, const BlockCellVisit& visit) {
    forEachBlockRow(index, area, [&visit](const BlockRow& row) {
        for (int32_t column = row.first; column <= row.last; ++column) visit(row.rung, row.side, column);
    });
}

void forEachBlockCellForMove(const state::LadderIndex& index, const HighlightArea& area, int32_t rungOffset,
                             int32_t columnOffset, const BlockCellVisit& visit) {
    std::vector<BlockRow> rows;
    forEachBlockRow(index, area, [&rows](const BlockRow& row) { rows.push_back(row); });
    if (rungOffset > 0) std::reverse(rows.begin(), rows.end());
    for (const BlockRow& row : rows) {
        if (columnOffset > 0) {
            for (int32_t column = row.last; column >= row.first; --column) visit(row.rung, row.side, column);
        } else {
            for (int32_t column = row.first; column <= row.last; ++column) visit(row.rung, row.side, column);
        }
    }
}

} // namespace tr10::model
