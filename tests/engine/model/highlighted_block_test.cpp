// The walks over a highlighted block: its row order, the side-0 column
// offset, clipping to the grid, records that describe no block, and the
// order of a move.

#include "engine/model/highlighted_block.h"
#include "tests/engine/model/block_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

namespace highlighted_block_test {
namespace {

using namespace tr10::model;
using namespace tr10::state;
using block_fixture::BlockShape;
using Cell = std::tuple<int32_t, int32_t, int32_t>;  // rung, side, column

struct WalkCase {
    const char* name;
    // In the cases below the seven numbers act as first rung, first column, first side, side-0
    // column offset, side-0 cells, side-1 cells and row count. {2, 1, 0, 1, 2, 3, 4} gives four
    // rows from rung 2, side 0: side 0 covers columns 2 and 3 (1 + offset 1, two cells), side 1
    // covers columns 1 to 3.
    BlockShape shape;
    std::vector<Cell> expected;
};

// The grid has rungs 0 to 6 and columns 0 to 5. A side without cells takes up no row, so two
// side-1 rows lie on rungs 2 and 3. A negative first column is clipped, but a negative first rung
// rejects the whole block, even the rows that would reach rung 0.
const WalkCase kWalkCases[] = {
    {"both sides from side 0, offset 1",
     {2, 1, 0, 1, 2, 3, 4},
     {{2, 0, 2}, {2, 0, 3}, {2, 1, 1}, {2, 1, 2}, {2, 1, 3}, {3, 0, 2}, {3, 0, 3}, {3, 1, 1}, {3, 1, 2}, {3, 1, 3}}},
    {"both sides from side 1", {2, 1, 1, 0, 1, 1, 3}, {{2, 1, 1}, {3, 0, 1}, {3, 1, 1}}},
    {"side 1 only", {2, 3, 1, 0, 0, 2, 2}, {{2, 1, 3}, {2, 1, 4}, {3, 1, 3}, {3, 1, 4}}},
    {"side 0 only, offset 1", {2, 3, 0, 1, 1, 0, 2}, {{2, 0, 4}, {3, 0, 4}}},
    {"clipped at the last column and rung", {5, 4, 1, 0, 0, 3, 10}, {{5, 1, 4}, {5, 1, 5}, {6, 1, 4}, {6, 1, 5}}},
    {"negative first column", {1, -2, 1, 0, 0, 4, 1}, {{1, 1, 0}, {1, 1, 1}}},
    {"columns beyond every grid", {1, INT_MAX, 0, INT_MAX, INT_MAX, INT_MAX, 4}, {}},
    {"negative first rung", {-1, 1, 1, 0, 0, 1, 3}, {}},
    {"first side 2", {1, 1, 2, 0, 1, 1, 2}, {}},
    {"side-0 rows without side-0 cells never advance", {1, 1, 0, 0, 0, 1, INT_MAX}, {}},
};

TEST(HighlightedBlock, WalksRowsInBlockOrder) {
    LadderIndex index;
    ASSERT_TRUE(index.create(6, 5));
    for (const WalkCase& c : kWalkCases) {
        std::vector<Cell> visited;
        forEachBlockCell(index, block_fixture::block(c.shape),
                         [&](int32_t rung, int32_t side, int32_t column) { visited.emplace_back(rung, side, column); });
        // Comparing whole vectors checks the order of the visits as well as the cells.
        EXPECT_EQ(visited, c.expected) << c.name;
    }
}

// With INT_MAX for both widths and the row count, the walk has to stop at the grid's edge without
// overflowing its sums: 7 rungs, 2 sides and 6 columns make 84 visits.
TEST(HighlightedBlock, HugeCountsStopAtTheGrid) {
    LadderIndex index;
    ASSERT_TRUE(index.create(6, 5));
    int32_t visits = 0;
    forEachBlockCell(index, block_fixture::block({0, 0, 0, 0, INT_MAX, INT_MAX, INT_MAX}),
                     [&](int32_t, int32_t, int32_t) { ++visits; });
    EXPECT_EQ(visits, 7 * 2 * 6) << "every cell of the grid once";
}

struct MoveOrderCase {
    const char* name;
    int32_t rungOffset;
    int32_t columnOffset;
    std::vector<Cell> expected;
};

// Two rungs of a block starting on side 1: rows (2, 1), (3, 0), (3, 1).
const MoveOrderCase kMoveOrderCases[] = {
    {"up and left: forward", -1, -1, {{2, 1, 1}, {2, 1, 2}, {3, 0, 2}, {3, 1, 1}, {3, 1, 2}}},
    {"right: each row from its last cell", 0, 1, {{2, 1, 2}, {2, 1, 1}, {3, 0, 2}, {3, 1, 2}, {3, 1, 1}}},
    {"down: rows from the last", 1, 0, {{3, 1, 1}, {3, 1, 2}, {3, 0, 2}, {2, 1, 1}, {2, 1, 2}}},
    {"down and right", 1, 1, {{3, 1, 2}, {3, 1, 1}, {3, 0, 2}, {2, 1, 2}, {2, 1, 1}}},
};

// Nothing is moved here; the recorded order is what is checked. For a move right by one, (2, 1, 1)
// lands on (2, 1, 2), so column 2 has to be visited first.
TEST(HighlightedBlock, MoveOrderNeverOverwritesAnUnmovedCell) {
    LadderIndex index;
    ASSERT_TRUE(index.create(6, 5));
    const HighlightArea area = block_fixture::block({2, 1, 1, 1, 1, 2, 3});
    for (const MoveOrderCase& c : kMoveOrderCases) {
        std::vector<Cell> visited;
        const BlockCellVisit record = [&](int32_t rung, int32_t side, int32_t column) {
            visited.emplace_back(rung, side, column);
        };
        forEachBlockCellForMove(index, area, c.rungOffset, c.columnOffset, record);
        EXPECT_EQ(visited, c.expected) << c.name;
    }
}

} // namespace
} // namespace highlighted_block_test
