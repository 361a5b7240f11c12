// The line style and the contents of highlighted blocks, through the exports,
// on a small grid whose cells are stored with the setters.

#include "engine/state/data_file_tables.h"
#include "tests/engine/model/block_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace block_queries_test {

namespace {

using namespace block_fixture;

// Line code 1: points 1, 3, 5 and 6 take part (bit 1), point 2 is only drawn
// (bit 0); their dash bits are 0, 2, 4 and 5.
constexpr int32_t kTakingPartLineCode = 1;
constexpr int32_t kSymbol = 7;
constexpr int32_t kSymbolClassType = 5;
constexpr int32_t kSymbolClass = 46;

// The last members have defaults, so a test that cares only about the symbol pointer can leave
// lines and dash bits out.
struct Cell {
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t pointer;
    int32_t lines = 0;  // both connecting-line codes
    int32_t dashes = 0;
    int32_t lineCode = kTakingPartLineCode;
};

class BlockQueries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        SIZELADINDEXARRAY(4, 4);
        // Three entries make line code 1 valid and leave line code 9, used by one case below,
        // outside the table.
        tr10::state::dataFile().lineCodes.resize(3);
        // One entry per symbol point. Bit 1 decides alone: point 6 has the value 6, with a further
        // bit set, and still takes part, while point 4 is 0 and does not.
        const SymbolLineCode lineCode{{2, 1, 3, 0, 2, 6}};
        SETSYMBOLLINECODESTRUCTURE(&lineCode, kTakingPartLineCode);
        // The table ends at symbol 7, so pointer 9 in a later test names no symbol.
        SIZELADSYMBOLARRAY(kSymbol, 0);
        LadSymbol symbol{};
        symbol.classType = kSymbolClassType;
        symbol.symbolClass = kSymbolClass;
        SETLADSYMBOLSTRUCTURE(kSymbol, &symbol);
    }

    // Both ends of a cell get the same line code; the dash bits then tell which halves of that
    // line are dotted.
    static void put(const std::vector<Cell>& cells) {
        for (const Cell& c : cells) {
            LadIndexCell cell{};
            cell.symbolPointer = c.pointer;
            cell.leftTopLine = c.lines;
            cell.rightBottomLine = c.lines;
            cell.lineCode = c.lineCode;
            cell.lineStyleBits = c.dashes;
            SETLADINDEX(c.rung, c.side, c.column, &cell);
        }
    }
    static int32_t dashesAt(int32_t rung, int32_t side, int32_t column) {
        return block_fixture::cellAt(rung, side, column).lineStyleBits;
    }
};

// Rung 1, side 1, columns 1 to 3.
const HighlightArea kRow = block({1, 1, 1, 0, 0, 3, 1});

// The answers are 1 for dotted, 0 for solid, -1 for a mixture and -2 when the block has no line
// that carries a style.
TEST_F(BlockQueries, LineStyleOfTheStyledLines) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;  // on rung 1, side 1
        int32_t expected;
    };
    // A wire uses dash bits 4 and 5, one per half: 0x30 is dotted throughout, 0x10 only in one
    // half and so mixed. A symbol uses the bits of the points that take part, 0x35 being bits 0,
    // 2, 4 and 5. 0x02 belongs to point 2, which is only drawn, so that symbol counts as solid.
    const Case cases[] = {
        {"EmptyCellsWithoutLines", {}, -2},
        {"DottedWires", {{1, 1, 1, -1, 1, 0x30}, {1, 1, 2, 0, 1, 0x30}}, 1},
        {"SolidAndDottedWires", {{1, 1, 1, -1, 1, 0x30}, {1, 1, 2, -1, 1, 0x00}}, -1},
        {"ALineOfOneHalf", {{1, 1, 1, -1, 1, 0x10}}, -1},
        {"StubsAreNotStyled", {{1, 1, 1, -1, 3, 0x00}, {1, 1, 2, -1, 1, 0x30}}, 1},
        {"SymbolPointsThatTakePart", {{1, 1, 1, kSymbol, 0, 0x35}}, 1},
        {"SymbolPointNotTakingPart", {{1, 1, 1, kSymbol, 0, 0x02}}, 0},
        {"SymbolWithoutLineCode", {{1, 1, 1, kSymbol, 0, 0x3F, 9}}, -2},
        {"PowerPointTakesItsLineCode", {{1, 1, 1, 1, 0, 0x00}, {1, 1, 2, -1, 1, 0x00}}, 0},
        {"TransformerAndMultiCellCells",
         {{1, 1, 1, 3, 1, 0x3F}, {1, 1, 2, -2, 1, 0x3F}, {1, 1, 3, -4, 1, 0x00}}, -2},
    };
    for (const Case& c : cases) {
        SetUp();
        put(c.cells);
        EXPECT_EQ(GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&kRow), c.expected) << c.name;
    }
    // No block at all answers like a block without styled lines.
    EXPECT_EQ(GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(nullptr), -2);
}

TEST_F(BlockQueries, SettingTheStyleChangesOnlyStyledLinesThatDiffer) {
    // Each cell starts in a different state: a symbol with only an ignored bit set, a half dotted
    // wire, and a transformer cell that has a line but no style.
    put({{1, 1, 1, kSymbol, 0, 0x02}, {1, 1, 2, -1, 1, 0x10}, {1, 1, 3, 3, 1, 0x00}});
    // Any style other than 0 seems to count as dotted, and the result is the number of bits
    // changed, not the style: four for the symbol, 0x02 to 0x37, and one for the wire, 0x10 to
    // 0x30.
    EXPECT_EQ(SETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&kRow, 5), 5);  // symbol bits 0, 2, 4, 5; wire bit 5
    EXPECT_EQ((std::array<int32_t, 3>{dashesAt(1, 1, 1), dashesAt(1, 1, 2), dashesAt(1, 1, 3)}),
              (std::array<int32_t, 3>{0x37, 0x30, 0x00}));
    EXPECT_EQ(GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&kRow), 1);
    EXPECT_EQ(SETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&kRow, 1), 0) << "already dotted";
    // Six this time, because both halves of the wire are now dotted: four symbol bits and two wire
    // bits go.
    EXPECT_EQ(SETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&kRow, 0), 6);
    EXPECT_EQ(dashesAt(1, 1, 1), 0x02) << "a point that takes no part keeps its bit";
    EXPECT_EQ(GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&kRow), 0);
}

TEST_F(BlockQueries, WhatACellHolds) {
    SIZEMULTICELLSYMBOLARRAY(1, 0);
    MultiCellSymbol terminals{};
    // Height 0 leaves a single row on side 1, columns 2 and 3 of rung 3. The -4 stored at column 1
    // therefore belongs to no symbol.
    terminals.firstRung = 3, terminals.firstColumn = 2, terminals.width = 2, terminals.height = 0;
    terminals.kind = 2;
    SETMULTICELLSYMBOLSTRUCTURE(1, &terminals);
    put({{1, 1, 1, 1}, {1, 1, 2, 4}, {1, 1, 3, kSymbol}, {1, 1, 4, -1}, {3, 1, 2, -4}, {3, 1, 1, -4},
         {2, 1, 1, -2}, {2, 1, 2, 9}});
    struct Case {
        std::array<int32_t, 3> cell;
        std::array<int32_t, 2> expected;
    };
    const Case cases[] = {
        {{2, 0, 3}, {-99, 0}},                          // empty
        {{1, 1, 1}, {-99, 1}},                          // power point
        {{1, 1, 2}, {-99, 4}},                          // transformer middle cell
        {{1, 1, 3}, {kSymbolClassType, kSymbolClass}},  // symbol
        {{1, 1, 4}, {-1, 0}},                           // wire
        {{3, 1, 2}, {-4, 2}},                           // cell of the terminal strip
        {{3, 1, 1}, {0, 0}},                            // multi-cell kind outside every symbol
        {{2, 1, 1}, {0, 0}},                            // transformer end cell
        {{2, 1, 2}, {0, 0}},                            // no such symbol
        {{5, 1, 1}, {0, 0}},                            // outside the grid
    };
    for (const Case& c : cases) {
        // Starting values that no case expects prove that both results are written, even for a
        // position outside the grid.
        std::array<int32_t, 2> got{-5, -5};
        EXPECT_EQ(GETINFOFORSYMBOLBYPOSITION(c.cell[0], c.cell[1], c.cell[2], 77, &got[0], &got[1]), 1);
        EXPECT_EQ(got, c.expected) << c.cell[0] << "," << c.cell[1] << "," << c.cell[2];
    }
}

using Pairs = std::vector<int32_t>;

// Fetches the list into a buffer one pair larger than the stated capacity and filled with -7, so
// an overrun shows in the last pair. Pair 0 is always 0, 0 and counts towards the capacity, so
// capacity 2 leaves room for one entry.
Pairs contents(int32_t capacity) {
    Pairs pairs(2 * static_cast<size_t>(capacity) + 2, -7);
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(3, nullptr, 0, pairs.data(), capacity), 0);
    return pairs;
}

TEST_F(BlockQueries, TheContentsListHoldsDistinctPairsInWalkingOrder) {
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(4, nullptr, 0, nullptr, 0), 0) << "no list yet";
    EXPECT_EQ(contents(2), (Pairs{0, 0, -7, -7, -7, -7}));

    // Three empty cells give one entry, -99 and 0, as equal pairs are stored once.
    const HighlightArea empty = block({4, 1, 1, 0, 0, 3, 1});
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(1, &empty, 0, nullptr, 0), 1);
    EXPECT_EQ(contents(2), (Pairs{0, 0, -99, 0, -7, -7}));

    // Both sides, one cell each: rung 1 side 1, then rung 2 side 0, then rung 2 side 1.
    put({{1, 1, 1, -1}, {2, 0, 1, kSymbol}, {2, 1, 1, 1}, {1, 0, 1, 4}});
    // The block starts on side 1, so the transformer cell at (1, 0, 1) is not part of it and must
    // not add the pair -99, 4.
    const HighlightArea bothSides = block({1, 1, 1, 0, 1, 1, 3});
    // The list grows across calls: the pair from the empty block stays first and three new ones
    // follow.
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(1, &bothSides, 0, nullptr, 0), 4);
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(1, &bothSides, 0, nullptr, 0), 4) << "each pair once";
    EXPECT_EQ(contents(5), (Pairs{0, 0, -99, 0, -1, 0, kSymbolClassType, kSymbolClass, -99, 1, -7, -7}));
    EXPECT_EQ(contents(2), (Pairs{0, 0, -99, 0, -7, -7})) << "never past the capacity";

    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(-1, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(4, nullptr, 0, nullptr, 0), 0);
    // An unknown request returns 0 even with a valid block and the object flag.
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(7, &bothSides, 1, nullptr, 0), 0);
}

TEST_F(BlockQueries, SelectedDrawingObjectsJoinTheListWithTheObjectFlag) {
    // Only status 2 counts as selected here; 0, 1 and 4 do not, which leaves objects 2 and 3.
    const std::array<std::array<int32_t, 2>, 5> objects{{{3, 1}, {2, 2}, {3, 2}, {5, 0}, {8, 4}}};  // kind, status
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 5), 1);
    for (size_t i = 0; i < objects.size(); ++i) {
        DrawingObject object{};
        object.kind = objects[i][0];
        object.status = objects[i][1];
        SETDRAWINGOBJECTSTRUCTURE(0, static_cast<int32_t>(i + 1), &object);
    }
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(2, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(GETINFOFORHIGHLIGHTEDAREA(2, nullptr, 1, nullptr, 0), 2);
    // Object 3, of kind 3, comes before object 2, of kind 2, so the objects are listed from the
    // last to the first, each as -98 and its kind.
    EXPECT_EQ(contents(3), (Pairs{0, 0, -98, 3, -98, 2, -7, -7}));
}

} // namespace

} // namespace block_queries_test
