// Moving the highlighted block through its export: cells moved over
// themselves, refused destinations, transformers, multi-cell symbols, power
// points and the relation tables; and the block's shared symbol pointer.

#include "tests/engine/model/block_fixture.h"
#include "tests/engine/model/source_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace block_move_test {

namespace {

using block_fixture::BlockShape;
using source_fixture::Cell;
using source_fixture::cellAt;

// Cases are laid out against these limits: rung 9 or column 11 is outside the grid.
constexpr int16_t kRungs = 8;
constexpr int16_t kColumns = 10;
constexpr int32_t kContactSymbol = 7;
constexpr int32_t kCommonPointSymbol = 8;

HighlightArea moveOf(const BlockShape& shape, int32_t rungOffset, int32_t columnOffset) {
    HighlightArea area = block_fixture::block(shape);
    area.rungMoveOffset = rungOffset;
    area.columnMoveOffset = columnOffset;
    return area;
}

// Lists the block's cells in walking order, one row being one side of one rung. For {2, 2, 0, 0,
// 3, 3, 5} the rows are rung 2 side 0, rung 2 side 1, rung 3 side 0, rung 3 side 1 and rung 4 side
// 0, each with columns 2 to 4, which makes 15 cells.
std::vector<Cell> blockCells(const BlockShape& shape) {
    std::vector<Cell> cells;
    int32_t side = shape.firstSide, rung = shape.firstRung;
    for (int32_t row = 0; row < shape.rows; ++row) {
        // The column offset shifts side 0 only. With {3, 3, 0, 1, 2, 3, 5} side 0 covers columns 4
        // and 5, side 1 columns 3 to 5.
        const int32_t first = shape.firstColumn + (side == 0 ? shape.columnOffset : 0);
        const int32_t count = side == 0 ? shape.side0CellsPerRow : shape.side1CellsPerRow;
        for (int32_t k = 0; k < count; ++k) cells.push_back({rung, side, first + k});
        // Side 1 is the last row of a rung. A block without side 1 cells has one row per rung, so
        // it steps down after each row.
        if (side == 1 || shape.side1CellsPerRow == 0) ++rung;
        // A block with cells on one side only keeps its first side for the whole walk.
        if (shape.side0CellsPerRow > 0 && shape.side1CellsPerRow > 0) side = 1 - side;
    }
    return cells;
}

// Every cell of the grid, byte for byte, to show that nothing changed.
std::string gridBytes() {
    std::string bytes;
    // Index 0 is included for rungs and columns, so a stray write just outside the usable cells
    // shows up as well.
    for (int32_t rung = 0; rung <= kRungs; ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 0; column <= kColumns; ++column) {
                const LadIndexCell cell = cellAt(rung, side, column);
                bytes.append(reinterpret_cast<const char*>(&cell), sizeof cell);
            }
        }
    }
    return bytes;
}

class BlockMove : public ::testing::Test {
protected:
    // The table-driven tests also call this directly at the start of each case, so that one case
    // does not inherit the cells of the one before.
    void SetUp() override {
        source_fixture::makeGrid(kRungs, kColumns);
        SIZELADXOVERARRAY(kRungs, kColumns);
        SETLADSYMBOLCLASS(kContactSymbol, 2);
        SETLADSYMBOLCLASS(kCommonPointSymbol, 6);
        // Argument 0 clears the flag; the tests read it back with argument 2.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }

    // Each empty cell of the block gets its own symbol pointer and wire styles.
    static void fillBlock(const BlockShape& shape) {
        // The count also advances over occupied cells, so a mark tells the position in the walk:
        // the third cell gets pointer 103 and style bytes 3, 0, 0, 0, 3, 3. A cell that ends up in
        // the wrong place is therefore recognised.
        int32_t n = 0;
        for (const Cell& c : blockCells(shape)) {
            const auto mark = static_cast<uint8_t>(++n);
            // Keeps what a case stored beforehand, such as part of a transformer, which the
            // refusal depends on.
            if (GETLADINDEXSYMBOLPTR(c[0], c[1], c[2]) != 0) continue;
            block_fixture::putCell({c[0], c[1], c[2], 100 + n, {mark, 0, 0, 0, mark, mark}});
        }
    }
};

struct OverItselfCase {
    const char* name;
    BlockShape shape;
    int32_t rungOffset;
    int32_t columnOffset;
};

// The directions differ because the safe copying order does: in the first case cell (2, 1, 2)
// lands on (3, 1, 2), itself a block cell that still has to move down, while a move up needs the
// opposite order. The last case goes from rungs 2 and 3 to rungs 4 and 5 and refills none of its
// old cells.
const OverItselfCase kOverItselfCases[] = {
    {"one rung down, both sides", {2, 2, 0, 0, 3, 3, 5}, 1, 0},
    {"one column right, both sides", {2, 2, 1, 0, 3, 3, 4}, 0, 1},
    {"one rung up and one column left", {3, 3, 0, 1, 2, 3, 5}, -1, -1},
    {"down and right, side 1 only", {2, 2, 1, 0, 0, 4, 3}, 1, 2},
    {"down, an even count of rows", {2, 2, 0, 0, 2, 2, 4}, 2, 0},
};

TEST_F(BlockMove, MovesOverItselfKeepingEveryCell) {
    for (const OverItselfCase& c : kOverItselfCases) {
        SetUp();
        fillBlock(c.shape);
        // Both lists are filled in the same walk, so index k means the same cell before and after
        // the move.
        std::vector<Cell> moved;
        std::vector<LadIndexCell> before;
        for (const Cell& cell : blockCells(c.shape)) {
            before.push_back(cellAt(cell[0], cell[1], cell[2]));
            moved.push_back({cell[0] + c.rungOffset, cell[1], cell[2] + c.columnOffset});
        }
        const HighlightArea area = moveOf(c.shape, c.rungOffset, c.columnOffset);
        ASSERT_EQ(MOVEHIGHLIGHTEDCELLS(&area), 1) << c.name;
        for (size_t k = 0; k < moved.size(); ++k) {
            const Cell& to = moved[k];
            const LadIndexCell after = cellAt(to[0], to[1], to[2]);
            EXPECT_EQ(after.symbolPointer, before[k].symbolPointer) << c.name << " cell " << k;
            EXPECT_EQ(std::memcmp(after.wireStyles, before[k].wireStyles, 6), 0) << c.name << " cell " << k;
        }
        for (const Cell& from : blockCells(c.shape)) {
            // An old cell has to be empty unless another cell of the block landed on it. Moving
            // columns 2 to 4 one to the right refills 3 and 4 and leaves only column 2 empty.
            const bool refilled = std::find(moved.begin(), moved.end(), from) != moved.end();
            if (!refilled) {
                EXPECT_EQ(GETLADINDEXSYMBOLPTR(from[0], from[1], from[2]), 0) << c.name;
            }
        }
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << c.name << ": only power points mark the diagram modified";
    }
}

TEST_F(BlockMove, RefusedMoveChangesNothing) {
    struct RefusedCase {
        const char* name;
        BlockShape shape;
        int32_t rungOffset;
        int32_t columnOffset;
        // Runs after SetUp() and before fillBlock(), so symbols placed inside the block are not
        // overwritten by the marks.
        void (*prepare)();
    };
    // The first rows leave the grid: rung 7 plus 2 is 9, column 1 minus 1 is 0, and rung 2 plus
    // INT_MAX does not even fit in 32 bits. For the occupied destinations, cells (2, 1, 2) and (2,
    // 1, 3) move by one rung and one column, so the second meets the contact at (3, 1, 4).
    const RefusedCase cases[] = {
        {"below the last rung", {7, 2, 1, 0, 0, 2, 1}, 2, 0, [] {}},
        {"left of column 1", {2, 1, 1, 0, 0, 2, 1}, 0, -1, [] {}},
        {"an offset beyond every diagram", {2, 1, 1, 0, 0, 2, 1}, INT_MAX, INT_MIN, [] {}},
        {"onto a symbol outside the block", {2, 2, 1, 0, 0, 2, 1}, 1, 1,
         [] { source_fixture::putSymbol(3, 1, 4, kContactSymbol); }},
        {"onto a line outside the block", {2, 2, 1, 0, 0, 2, 1}, 0, 2,
         [] {
             // The symbol pointer stays 0, so the line alone has to make this cell count as
             // occupied. It is where (2, 1, 3) would land after two columns.
             LadIndexCell line{};
             line.rightBottomLine = 1;
             SETLADINDEX(2, 1, 5, &line);
         }},
        {"part of a transformer", {2, 2, 0, 0, 2, 0, 1}, 1, 0,
         [] { source_fixture::placeTransformer(6, 1, 2, 2); }},
        {"part of a multi-cell symbol", {2, 2, 1, 0, 0, 1, 1}, 2, 0,
         [] {
             // The symbol is two columns wide but the block holds only its cell at column 2, so a
             // move would tear it apart.
             MultiCellSymbol symbol{};
             symbol.firstRung = 2;
             symbol.firstColumn = 2;
             symbol.width = 2;
             symbol.height = 1;
             SIZEMULTICELLSYMBOLARRAY(1, 0);
             SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
         }},
        {"no cells", {2, 2, 1, 0, 0, 2, 0}, 1, 0, [] {}},
    };
    for (const RefusedCase& c : cases) {
        SetUp();
        // The multi-cell case leaves a symbol in this table; emptying it first keeps the cases
        // independent of their order.
        SIZEMULTICELLSYMBOLARRAY(0, 0);
        c.prepare();
        fillBlock(c.shape);
        // Cleared again after the preparation, so a set flag can only come from the refused move.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        // Taken after preparing and filling, because the comparison is about the move alone.
        const std::string before = gridBytes();
        const HighlightArea area = moveOf(c.shape, c.rungOffset, c.columnOffset);
        EXPECT_EQ(MOVEHIGHLIGHTEDCELLS(&area), 0) << c.name;
        EXPECT_EQ(gridBytes(), before) << c.name;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << c.name;
    }
}

TEST_F(BlockMove, TransformerMovesWhole) {
    struct TransformerCase {
        const char* name;
        int32_t orientation;
        BlockShape shape;
    };
    // On side 0 the three cells lie next to each other in one row, columns 2 to 4 of rung 2. On
    // side 1 they lie below each other in column 2, on rungs 2 to 4, hence three rows of one cell.
    const TransformerCase cases[] = {
        {"on vertical cells, rotated", 1, {2, 2, 0, 0, 3, 0, 1}},
        {"on horizontal cells, rotated", 0, {2, 2, 1, 0, 0, 1, 3}},
    };
    for (const TransformerCase& c : cases) {
        SetUp();
        source_fixture::placeSupply(1, 6, 8);  // a set before the transformer's
        ASSERT_EQ(source_fixture::placeTransformer(5, c.orientation, 2, 2, 1).result, 0) << c.name;
        const Xfmr placed = source_fixture::transformer(1);
        // Rotated before the record is read again, so that the record written back below carries
        // the rotation instead of undoing it.
        ROTATEXFMR(placed.rung, placed.side, placed.column);
        Xfmr record = source_fixture::transformer(1);
        // A label is two bytes without a terminating zero, which is why the comparison below
        // builds its strings with an explicit length.
        std::memcpy(record.terminalLabels[4], "Q7", 2);
        ACCESSXFMRSTRUCTURE(1, &record, 1);
        // The three secondaries are consecutive entries. Colours 20, 21 and 22 differ, so a move
        // that keeps the points but changes their order fails.
        for (int32_t k = 0; k < 3; ++k) {
            PowerPoint point = source_fixture::entry(record.firstSecondary + k);
            point.colorIndex = 20 + k;
            SETPOWERPOINTSTRUCTURE(record.firstSecondary + k, &point);
        }
        std::vector<Cell> oldCells = blockCells(c.shape);
        for (size_t k = 0; k < oldCells.size(); ++k) {
            LadIndexCell cell = cellAt(oldCells[k][0], oldCells[k][1], oldCells[k][2]);
            // Bytes 4 and 5 get separate values per cell, 10 to 12 and 20 to 22, so exchanged
            // bytes or exchanged cells are noticed.
            cell.wireStyles[4] = static_cast<uint8_t>(10 + k);
            cell.wireStyles[5] = static_cast<uint8_t>(20 + k);
            SETLADINDEX(oldCells[k][0], oldCells[k][1], oldCells[k][2], &cell);
        }
        std::vector<LadIndexCell> before;
        for (const Cell& cell : oldCells) before.push_back(cellAt(cell[0], cell[1], cell[2]));

        // Two rungs and three columns clear the old cells completely, so each of them must be
        // empty afterwards.
        const HighlightArea area = moveOf(c.shape, 2, 3);
        ASSERT_EQ(MOVEHIGHLIGHTEDCELLS(&area), 1) << c.name;

        // Looked up by its new place, as the test does not rely on the transformer keeping index
        // 1. The secondaries are likewise found through the moved record.
        const int32_t n = GETXFMRINDEXFROMLOCATION(record.rung + 2, record.side, record.column + 3);
        ASSERT_GT(n, 0) << c.name;
        const Xfmr moved = source_fixture::transformer(n);
        EXPECT_EQ(moved.type, 5) << c.name;
        EXPECT_EQ(moved.labelled, 1) << c.name;
        EXPECT_EQ(moved.rotated, 1) << c.name;
        for (int32_t k = 0; k < 7; ++k) {
            EXPECT_EQ(std::string(moved.terminalLabels[k], 2), std::string(record.terminalLabels[k], 2)) << c.name;
        }
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(source_fixture::entry(moved.firstSecondary + k).colorIndex, 20 + k) << c.name;
        }
        for (size_t k = 0; k < oldCells.size(); ++k) {
            const LadIndexCell after = cellAt(oldCells[k][0] + 2, oldCells[k][1], oldCells[k][2] + 3);
            EXPECT_EQ(after.symbolPointer, before[k].symbolPointer) << c.name << " cell " << k;
            // The block stays highlighted at its destination, although the cells were not
            // highlighted when stored.
            EXPECT_EQ(after.highlight, 1) << c.name << " cell " << k;
            EXPECT_EQ(after.wireStyles[4], before[k].wireStyles[4]) << c.name << " cell " << k;
            EXPECT_EQ(after.wireStyles[5], before[k].wireStyles[5]) << c.name << " cell " << k;
            EXPECT_EQ(GETLADINDEXSYMBOLPTR(oldCells[k][0], oldCells[k][1], oldCells[k][2]), 0) << c.name;
        }
    }
}

// Two symbols side by side move right by the first one's width plus one: the
// first lands on the second's old cells, where a lookup after the shift
// would find the first instead of the second; both must move once.
TEST_F(BlockMove, MultiCellSymbolsShiftOnceAndAreRecomputed) {
    SIZEMULTICELLSYMBOLARRAY(2, 0);
    for (int32_t n = 1; n <= 2; ++n) {
        MultiCellSymbol symbol{};
        symbol.firstRung = 2;
        // The symbols start at columns 1 and 4, so a move by 3 puts the first exactly where the
        // second began.
        symbol.firstColumn = n == 1 ? 1 : 4;
        symbol.width = 2;
        symbol.height = 2;
        SETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
        // Gives the symbol a real outline before the move; without it the later check for a
        // changed outline would compare against zeros.
        SETMULTICELLSYMBOLOUTLINERECT(n);
    }
    // A symbol of width 2 and height 2 has two cells on side 1 of rungs 2 to 4 and three on side 0
    // of rungs 3 and 4. Side by side that makes five columns on side 1, with a gap at column 3,
    // and six on side 0.
    const BlockShape both{2, 1, 1, 0, 6, 5, 5};
    for (const Cell& c : blockCells(both)) {
        if (GETMULTICELLSYMBOLIDFROMPOSITION(c[0], c[1], c[2]) != 0) source_fixture::putSymbol(c[0], c[1], c[2], -4);
    }
    // Symbols are numbered from 1, so element 0 is unused.
    MultiCellSymbol before[3]{};
    for (int32_t n = 1; n <= 2; ++n) GETMULTICELLSYMBOLSTRUCTURE(n, &before[n]);

    const HighlightArea area = moveOf(both, 0, 3);
    ASSERT_EQ(MOVEHIGHLIGHTEDCELLS(&area), 1);
    for (int32_t n = 1; n <= 2; ++n) {
        MultiCellSymbol after{};
        GETMULTICELLSYMBOLSTRUCTURE(n, &after);
        EXPECT_EQ(after.firstRung, before[n].firstRung) << "symbol " << n;
        // A symbol shifted twice would be 6 columns further, one not shifted at all would still be
        // at its old column.
        EXPECT_EQ(after.firstColumn, before[n].firstColumn + 3) << "symbol " << n;
        PaneRect expected{};
        GETMULTICELLSYMBOLOUTLINERECT(2, n, &expected);
        // The outline must have changed and also agree with a fresh computation; a stale outline
        // fails here, a wrongly shifted one in the next checks.
        EXPECT_NE(after.outline[0], before[n].outline[0]) << "symbol " << n;
        EXPECT_EQ(after.outline[0], expected.left) << "symbol " << n;
        EXPECT_EQ(after.outline[1], expected.top) << "symbol " << n;
    }
    // Column 4 now holds the first symbol's first cell, column 8 the second symbol's second cell,
    // which came from column 5.
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 4), -4);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 8), -4);
}

TEST_F(BlockMove, PowerPointsAndRelationsFollowTheirCells) {
    // Triples of rung, side and column: (2, 1, 2) and (2, 1, 3), with the third left at zero.
    const int32_t supplyCells[9] = {2, 1, 2, 2, 1, 3, 0, 0, 0};
    ASSERT_EQ(SETPOWERPOINTS(1, 3, -1, 0, supplyCells, 0, 0, nullptr, nullptr), 0);
    source_fixture::putSymbol(3, 1, 2, kCommonPointSymbol);
    SIZECOMMONPOINTARRAY(1, 0);
    const CommonPoint member{3, 1, 2};
    SETCOMMONPOINTSTRUCTURE(1, &member);
    // Ties the cell to common point 1. Cell and table entry name each other, so a move has to keep
    // both in step.
    SETLADINDEXASSIGNMENTPTR(3, 1, 2, 1);
    source_fixture::putSymbol(3, 1, 3, kContactSymbol);
    SIZELADSWITCHGROUPARRAY(1, 0);
    const LadSwitchGroup switchMember{2, 3, 1, 3};
    SETLADSWITCHGROUPSTRUCTURE(1, &switchMember);
    LadIndexCell contact = cellAt(3, 1, 3);
    contact.secondAssignmentPointer = 1;
    SETLADINDEX(3, 1, 3, &contact);
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(1), 1);
    PanelButtonStructure button{};
    // The single action sits at index 1 of these arrays, not at index 0.
    button.rungs[1] = 3;
    button.sides[1] = 1;
    button.columns[1] = 3;
    button.classTypes[1] = 1;
    button.actionCount = 1;
    SETPANELBUTTONSTRUCTURE(1, &button);
    // This contact is the child of an assignment whose first position, (6, 1, 6), lies outside the
    // block, so only the child's position may change.
    source_fixture::putSymbol(4, 1, 5, kContactSymbol);
    LadAssignment child{};
    child.rung = 4;
    child.side = 1;
    child.column = 5;
    child.symbolClass = 2;
    ASSERT_EQ(CREATEFIRSTASSIGNMENT(6, 1, 6, &child), 0);
    // Four wires meeting at the grid point right of (3, 1, 3), hopped.
    const auto setLine = [](int32_t rung, int32_t side, int32_t column, bool leftTop) {
        // The cell is read first and only one end is changed, so the contact at (3, 1, 3) keeps
        // its symbol and its pointer.
        LadIndexCell cell = cellAt(rung, side, column);
        // An empty cell becomes a plain wire, pointer -1, so that the line belongs to something.
        if (cell.symbolPointer == 0) cell.symbolPointer = -1;
        (leftTop ? cell.leftTopLine : cell.rightBottomLine) = 1;
        SETLADINDEX(rung, side, column, &cell);
    };
    // The right end of (3, 1, 3), the bottom of (3, 0, 4), the left end of (3, 1, 4) and the top
    // of (4, 0, 4) meet in one point. All four cells are inside the block.
    setLine(3, 1, 3, false);
    setLine(3, 0, 4, false);
    setLine(3, 1, 4, true);
    setLine(4, 0, 4, true);
    SETLADXOVER(3, 3, 2);
    SETRUNGUSAGEARRAY(0, 0);
    // Placing the power points may already have set the flag; it must be clear for the check after
    // the move to mean anything.
    ACCESSDIAGRAMMODIFIEDFLAG(0);

    // The block covers columns 2 to 5 from rung 2 side 1 to rung 4 side 1. Every position below is
    // its old one plus one rung and one column.
    const HighlightArea area = moveOf({2, 2, 1, 0, 4, 4, 5}, 1, 1);
    ASSERT_EQ(MOVEHIGHLIGHTEDCELLS(&area), 1);

    EXPECT_EQ(source_fixture::cellOf(source_fixture::entry(1)), (Cell{3, 1, 3}));
    EXPECT_EQ(source_fixture::cellOf(source_fixture::entry(2)), (Cell{3, 1, 4}));
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    CommonPoint movedMember{};
    GETCOMMONPOINTSTRUCTURE(1, &movedMember);
    EXPECT_EQ((Cell{movedMember.rung, movedMember.side, movedMember.column}), (Cell{4, 1, 3}));
    LadSwitchGroup movedSwitch{};
    GETLADSWITCHGROUPSTRUCTURE(1, &movedSwitch);
    EXPECT_EQ((Cell{movedSwitch.rung, movedSwitch.side, movedSwitch.column}), (Cell{4, 1, 4}));
    PanelButtonStructure movedButton{};
    GETPANELBUTTONSTRUCTURE(1, &movedButton);
    EXPECT_EQ((Cell{movedButton.rungs[1], movedButton.sides[1], movedButton.columns[1]}), (Cell{4, 1, 4}));
    // The child went from (4, 1, 5) to (5, 1, 6) and must be found there under its old index.
    EXPECT_EQ(GETASSIGNMENTINDEXFROMCHILDPOSITION(5, 1, 6), 1);
    EXPECT_EQ(GETLADXOVER(4, 4), 2) << "the crossover choice travels with its horizontal cell";
}

TEST_F(BlockMove, SharedSymbolPointer) {
    SIZEMULTICELLSYMBOLARRAY(1, 0);
    MultiCellSymbol symbol{};
    symbol.firstRung = 2;
    symbol.firstColumn = 2;
    symbol.width = 2;
    symbol.height = 1;
    SETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    // Exactly the symbol's cells: two on side 1 of rung 2, three on side 0 of rung 3 and two on
    // side 1 of rung 3.
    const BlockShape symbolCells{2, 2, 1, 0, 3, 2, 3};
    for (const Cell& c : blockCells(symbolCells)) source_fixture::putSymbol(c[0], c[1], c[2], -4);
    source_fixture::putSymbol(5, 1, 2, kContactSymbol);
    struct SharedCase {
        const char* name;
        BlockShape shape;
        // The shared pointer, or 0 when the cells differ. A block without cells has its own
        // answer, -32000, so it is not mistaken for a mixed one.
        int32_t expected;
    };
    const SharedCase cases[] = {
        {"the cells of one multi-cell symbol", symbolCells, -4},
        {"a symbol and an empty cell", {5, 2, 1, 0, 0, 2, 1}, 0},
        {"no cells", {2, 2, 1, 0, 0, 2, 0}, -32000},
    };
    for (const SharedCase& c : cases) {
        const HighlightArea area = block_fixture::block(c.shape);
        EXPECT_EQ(DOESHIGHLIGHTEDCELLBLOCKUSESAMESYMBOLPTR(&area), c.expected) << c.name;
    }
}

} // namespace

} // namespace block_move_test
