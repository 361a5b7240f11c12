// The empty-cell searches for new sources, through their exports: windows of
// contiguous cells in two passes around a start, the first cells anywhere,
// and one cell near a start.

#include "tests/engine/model/source_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace source_fixture;

// The start value -9 is neither of the two expected results, -1 for found and 0 for not found.
struct Found {
    int32_t result = -9;
    std::vector<Cell> cells;
};

// The cells in entries 1..count of the three arrays.
Found contiguous(int32_t count, int32_t orientation, int32_t rung, int32_t column) {
    // The engine writes from entry 1, so each array has one entry more than the count. The -7
    // marks entries that were never written.
    std::vector<int32_t> rungs(static_cast<size_t>(count) + 1, -7);
    std::vector<int32_t> sides = rungs;
    std::vector<int32_t> columns = rungs;
    Found found;
    found.result =
        GETEMPTYCONTINGENTCELLS(count, orientation, rung, column, rungs.data(), sides.data(), columns.data());
    // Cells are collected on success only, so a failed search yields an empty list and can be
    // compared directly with an empty expectation.
    for (size_t k = 1; found.result == -1 && k < rungs.size(); ++k) {
        found.cells.push_back({rungs[k], sides[k], columns[k]});
    }
    return found;
}

// Orientation 1 looks for cells side by side along one rung on side 0, orientation 0 for cells on
// consecutive rungs of one column on side 1. In the horizontal case with (2, 1, 2) taken, any
// three of the four rungs in column 2 include rung 2, so the window moves on to column 3.
TEST(EmptyCells, WindowsLieWhollyInOnePassAroundTheStart) {
    struct Case {
        const char* name;
        std::vector<Cell> occupied;
        int32_t orientation;
        int32_t rung;
        int32_t column;
        std::vector<Cell> expected;  // empty: none found
    };
    // With column 5 taken on side 0, a start in column 3 has just columns 3 and 4 ahead of it, too
    // few for three cells, which forces the second pass.
    std::vector<Cell> rightColumnFull;
    for (int32_t rung = 1; rung <= 4; ++rung) rightColumnFull.push_back({rung, 0, 5});
    std::vector<Cell> straddled = rightColumnFull;
    // From start (1, 3), rung 1 has column 1 taken and columns 2 to 4 cross the start column.
    // Columns 1 to 3 are free on rungs 2 to 4, yet the search reports nothing.
    straddled.push_back({1, 0, 1});
    const Case cases[] = {
        {"vertical from the start", {}, 1, 1, 1, {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}}},
        {"horizontal from the start", {}, 0, 1, 1, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}},
        {"vertical, start in the middle", {}, 1, 2, 2, {{2, 0, 2}, {2, 0, 3}, {2, 0, 4}}},
        {"horizontal walks column by column", {{2, 1, 2}}, 0, 1, 2, {{1, 1, 3}, {2, 1, 3}, {3, 1, 3}}},
        {"second pass from the top left", rightColumnFull, 1, 3, 3, {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}}},
        {"windows across the start column or below it are never offered", straddled, 1, 1, 3, {}},
        {"a start beyond the diagram is its last cell", {}, 1, 99, 99, {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}}},
        {"a start below 1: the first pass from the top", {{1, 0, 1}}, 1, 0, -3, {{1, 0, 2}, {1, 0, 3}, {1, 0, 4}}},
    };
    for (const Case& c : cases) {
        makeGrid(4, 5);
        for (const Cell& cell : c.occupied) putSymbol(cell[0], cell[1], cell[2], 9);
        const Found found = contiguous(3, c.orientation, c.rung, c.column);
        EXPECT_EQ(found.result, c.expected.empty() ? 0 : -1) << c.name;
        EXPECT_EQ(found.cells, c.expected) << c.name;
    }
    EXPECT_EQ(contiguous(6, 1, 1, 1).result, 0) << "longer than the grid";
    int32_t untouched[2] = {-7, -7};
    // Such a count has to be refused before anything is written, since the array passed for all
    // three results has just two entries.
    EXPECT_EQ(GETEMPTYCONTINGENTCELLS(INT32_MAX, 1, 1, 1, untouched, untouched, untouched), 0);
    EXPECT_EQ(untouched[1], -7);
}

// Grid order is rung, then side, then column. With (1, 0, 1) and (1, 1, 2) taken, the first three
// free cells are (1, 0, 2), (1, 1, 1) and (2, 0, 1).
TEST(EmptyCells, AnyEmptyCellsTakesTheFirstInGridOrderAfterZeroingTheArrays) {
    makeGrid(2, 2);
    putSymbol(1, 0, 1, 9);
    putSymbol(1, 1, 2, 9);
    std::vector<int32_t> rungs(4, -7);
    std::vector<int32_t> sides(4, -7);
    std::vector<int32_t> columns(4, -7);
    EXPECT_EQ(GETANYEMPTYCELLS(3, rungs.data(), sides.data(), columns.data()), -1);
    // Entry 0 is zeroed with the rest but never holds a cell.
    EXPECT_EQ(rungs, (std::vector<int32_t>{0, 1, 1, 2}));
    EXPECT_EQ(sides, (std::vector<int32_t>{0, 0, 1, 0}));
    EXPECT_EQ(columns, (std::vector<int32_t>{0, 2, 1, 1}));

    fillGrid();
    rungs.assign(4, -7);
    EXPECT_EQ(GETANYEMPTYCELLS(3, rungs.data(), sides.data(), columns.data()), 0);
    EXPECT_EQ(rungs, (std::vector<int32_t>(4, 0))) << "zeroed even when nothing is found";
}

// The search runs along the rung from the start column, trying side 0 before side 1, and begins
// again at the start column on later rungs: with both sides of (1, 3) taken it gives (2, 0, 3),
// not (2, 0, 1). If that fails it restarts at (1, 0, 1). When side 1 is asked, side 0 of the start
// cell is passed over although it is free.
TEST(EmptyCells, NextEmptyCellSearchesOnFromTheStartThenFromTheTop) {
    struct Case {
        const char* name;
        std::vector<Cell> occupied;
        Cell start;  // rung, side asked, column
        Cell expected;  // {0, 0, 0}: none
    };
    const Case cases[] = {
        {"side 1 asked: only side 1 at the start", {}, {2, 1, 2}, {2, 1, 2}},
        {"side 0 asked: side 0 first", {}, {2, 0, 2}, {2, 0, 2}},
        {"side 1 asked, taken: the next column", {{2, 1, 2}}, {2, 1, 2}, {2, 0, 3}},
        {"every rung from the start column", {{1, 0, 3}, {1, 1, 3}}, {1, 0, 3}, {2, 0, 3}},
        {"then from the top left", {{3, 0, 3}, {3, 1, 3}}, {3, 0, 3}, {1, 0, 1}},
        {"beyond the diagram: its last cell", {}, {9, 1, 9}, {3, 1, 3}},
    };
    for (const Case& c : cases) {
        makeGrid(3, 3);
        for (const Cell& cell : c.occupied) putSymbol(cell[0], cell[1], cell[2], 9);
        Cell found{0, 0, 0};
        // A start beyond the grid is pulled back to the last rung and column but keeps its side,
        // so (9, 1, 9) becomes (3, 1, 3).
        const int32_t result = GETNEXTEMPTYCELL(c.start[0], c.start[1], c.start[2], &found[0], &found[1], &found[2]);
        EXPECT_EQ(result, -1) << c.name;
        EXPECT_EQ(found, c.expected) << c.name;
    }
    makeGrid(3, 3);
    fillGrid();
    Cell found{0, 0, 0};
    EXPECT_EQ(GETNEXTEMPTYCELL(1, 0, 1, &found[0], &found[1], &found[2]), 0);
}

} // namespace
