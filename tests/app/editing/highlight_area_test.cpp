// The block walk: row order, side changes and the rung's advance, as the
// record describes the block, with and without the move offsets.

#include "app/editing/highlight_area.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Visited = std::vector<std::array<int32_t, 4>>;  // rung, side, column, row

// Builds a block that starts at rung 2, column 3. The cell counts are per row and separate for
// each side, and a count of 0 leaves that side out of the walk.
HighlightArea blockOf(int32_t firstSide, int32_t columnOffset, int32_t side0Cells, int32_t side1Cells, int32_t rows) {
    HighlightArea area{};
    area.set = 1;
    area.firstRung = 2;
    area.firstColumn = 3;
    area.firstSide = firstSide;
    area.columnOffset = columnOffset;
    area.side0CellsPerRow = side0Cells;
    area.side1CellsPerRow = side1Cells;
    area.rows = rows;
    // The two offsets differ in sign, so swapping them would show: with BlockPlace::Moved the
    // first cell {2, 1, 3} becomes {3, 1, 2}.
    area.rungMoveOffset = 1;
    area.columnMoveOffset = -1;
    return area;
}

TEST(HighlightAreaWalkTest, VisitsEachRowOfTheBlockInOrder) {
    struct Case {
        const char* name;
        HighlightArea area;
        editing::BlockPlace place;
        Visited cells;
    };
    using editing::BlockPlace;
    // The column offset applies to side 0 rows only. In the third case row 0 is side 1 of rung 2
    // in columns 3 and 4. The rung then advances, so row 1 is side 0 of rung 3 in column 3 + 1 =
    // 4, and row 2 is side 1 of that same rung.
    const Case cases[] = {
        {"rung cells only: a rung per row, never a side change", blockOf(1, 1, 0, 2, 2), BlockPlace::AsSelected,
         {{2, 1, 3, 0}, {2, 1, 4, 0}, {3, 1, 3, 1}, {3, 1, 4, 1}}},
        {"column cells only: a rung per row, no offset for an offset of 0", blockOf(0, 0, 2, 0, 2),
         BlockPlace::AsSelected, {{2, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 3, 1}, {3, 0, 4, 1}}},
        {"both sides from a rung row: the rung advances after each rung row", blockOf(1, 1, 1, 2, 3),
         BlockPlace::AsSelected, {{2, 1, 3, 0}, {2, 1, 4, 0}, {3, 0, 4, 1}, {3, 1, 3, 2}, {3, 1, 4, 2}}},
        {"both sides from a column row", blockOf(0, 1, 1, 1, 3), BlockPlace::AsSelected,
         {{2, 0, 4, 0}, {2, 1, 3, 1}, {3, 0, 4, 2}}},
        {"moved: the move offsets are added", blockOf(1, 1, 0, 2, 1), BlockPlace::Moved, {{3, 1, 2, 0}, {3, 1, 3, 0}}},
        {"no rows: nothing", blockOf(1, 0, 0, 2, 0), BlockPlace::AsSelected, {}},
    };
    for (const Case& c : cases) {
        Visited visited;
        editing::WalkHighlightArea(c.area, c.place, [&visited](const editing::BlockCell& cell) {
            visited.push_back({cell.rung, cell.side, cell.column, cell.row});
        });
        // Whole lists are compared, so a cell that is missing, repeated or out of order fails the
        // case.
        EXPECT_EQ(visited, c.cells) << c.name;
    }
}

} // namespace
