// The wire-style table through its exports (growing, appending, removing,
// finding by colour), the wire-colours flag, and the survey and change of the
// wire styles of a highlighted block.

#include "tests/engine/model/block_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace block_fixture;

// The first tests drive the wire-style table through one export whose operation number chooses
// between reading the bound, sizing, appending and removing, and through another that reads or
// writes a single record. Records carry their own number as a tag, so a shift after a removal can
// be seen. The later tests place a few cells in a grid and check which wire styles a highlighted
// block reports and which style bytes a change overwrites.
DiagramWireStyle styleWithColour(int32_t colour, int32_t tag = 0) {
    DiagramWireStyle style{};
    style.color = colour;
    style.value1 = tag;
    return style;
}

// The record starts zeroed, so an index outside the table gives 0 just as an empty record does.
// Tests that care about the difference check the bound as well.
int32_t tagOf(int32_t n) {
    DiagramWireStyle style{};
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, n, &style);
    return style.value1;
}

class WireStyles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Records 1..n tagged with their numbers.
    static void fill(int32_t n) {
        ACCESSDIAGRAMWIRESTYLEARRAY(1, n);
        for (int32_t i = 1; i <= n; ++i) {
            // Each record gets its own colour, 0x010101 for record 1 and 0x020202 for record 2, so
            // a search by colour has one match unless a test adds more.
            DiagramWireStyle style = styleWithColour(0x010101 * i, i);
            ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, i, &style);
        }
    }
};

TEST_F(WireStyles, TableGrowsAppendsAndRemoves) {
    EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(0, 0), 0) << "0..0 at start";
    fill(21);
    EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(1, 21), 21);
    for (int32_t i = 1; i <= 21; ++i) EXPECT_EQ(tagOf(i), 0) << "operation 1 empties record " << i;

    fill(21);
    // Operation 3 appends one empty record and returns the new bound, 22. The loop shows that the
    // 21 older records kept their places.
    EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(3, 0), 22);
    for (int32_t i = 1; i <= 22; ++i) EXPECT_EQ(tagOf(i), i <= 21 ? i : 0) << i;
    // Operation -1 removes record 5 of 22: the bound falls to 21, and each later record moves down
    // by one.
    EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(-1, 5), 21);
    EXPECT_EQ(tagOf(5), 6) << "the old record 6 is now record 5";
    EXPECT_EQ(tagOf(20), 21);
    EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(2, 25), 25);
    EXPECT_EQ(tagOf(20), 21) << "operation 2 keeps records";

    struct Unchanged {
        const char* name;
        int32_t operation;
        int32_t n;
        int32_t result;
    };
    // The table has bound 25 here. An unknown operation returns 0, while a refused size or removal
    // returns the unchanged bound, so a caller must compare the result with what it asked for.
    const Unchanged unchanged[] = {
        {"unknown operation", 7, 3, 0},       {"remove record 0", -1, 0, 25},
        {"remove beyond the end", -1, 26, 25}, {"size below 0", 1, -1, 25},
        {"size beyond the limit", 2, INT_MAX, 25}, {"read", 0, 99, 25},
    };
    for (const Unchanged& c : unchanged) {
        EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(c.operation, c.n), c.result) << c.name;
        EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(0, 0), 25) << c.name;
        EXPECT_EQ(tagOf(20), 21) << c.name;
    }
}

TEST_F(WireStyles, RecordsOutsideTheTableOrOtherOperationsDoNothing) {
    fill(2);
    DiagramWireStyle style = styleWithColour(5, 99);
    for (int32_t n : {-1, 3}) ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, n, &style);
    // For single records, 0 reads and 1 writes; operation 2 does neither, so record 1 keeps its
    // tag.
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(2, 1, &style);
    EXPECT_EQ(tagOf(1), 1);
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, 3, &style);
    EXPECT_EQ(style.value1, 99) << "the caller's record is left alone";
    EXPECT_EQ(ACCESSDIAGRAMWIRESTYLEARRAY(0, 0), 2);
}

TEST_F(WireStyles, FindsTheLowestIndexOfAColour) {
    fill(4);
    DiagramWireStyle shared = styleWithColour(0x00FF00, 2);
    // Records 2 and 4 now share a colour, and the search must return the lower index. The wanted
    // record has another tag, 77, which does not prevent the match.
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, 2, &shared);
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, 4, &shared);
    DiagramWireStyle wanted = styleWithColour(0x00FF00, 77);
    wanted.name[0] = 'X';  // names are not compared
    EXPECT_EQ(FINDDIAGRAMWIRESTYLESTRUCTUREINDEX(&wanted), 2);
    wanted.color = 0x123456;
    EXPECT_EQ(FINDDIAGRAMWIRESTYLESTRUCTUREINDEX(&wanted), 0);
    // Record 0 is empty and has colour 0, so it would match if it were searched. This keeps a
    // result of 0 free to mean not found.
    wanted.color = 0;
    EXPECT_EQ(FINDDIAGRAMWIRESTYLESTRUCTUREINDEX(&wanted), 0) << "record 0 is not searched";
    EXPECT_EQ(FINDDIAGRAMWIRESTYLESTRUCTUREINDEX(nullptr), 0);
}

TEST_F(WireStyles, WireColoursFlag) {
    EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(0, 0), 0);
    // A write returns 0 and not the stored value; the read after it gives -1 and ignores its own
    // second argument. The call with operation 9 stores as well, since the flag is 0 again
    // afterwards.
    EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(1, -1), 0);
    EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(0, 5), -1);
    EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(9, 0), 0);
    EXPECT_EQ(ACCESSGLBWIRECOLORSENABLED(0, 0), 0);
}

// One row of two side-1 cells: a wire cell visited first, then a symbol cell.
class BlockWireStyles : public WireStyles {
protected:
    void SetUp() override {
        // The base class starts the engine, which must happen before the grid is sized and the
        // cells are placed.
        WireStyles::SetUp();
        SIZELADINDEXARRAY(4, 4);
        putCell({2, 1, 1, -1, {0, 0, 0, 0, 3, 3}});
        putCell({2, 1, 2, 7, {2, 0, 0, 0, 0, 0}});
    }
    const HighlightArea m_area = block({2, 1, 1, 0, 0, 2, 1});
};

TEST_F(BlockWireStyles, SurveyListsDistinctStylesInOrder) {
    EXPECT_EQ(GETHIGHLIGHTEDCELLSWIRESTYLESINDEXES(&m_area, nullptr, 0), 2) << "a count-only call";
    // The third argument is the upper bound of the caller's array, not its length. Results begin
    // at element 1, so the -7 in elements 0 and 3 must survive. The first cell gives style 3 once
    // although it holds it twice, and the second gives 2.
    std::vector<int32_t> styles(4, -7);
    EXPECT_EQ(GETHIGHLIGHTEDCELLSWIRESTYLESINDEXES(&m_area, styles.data(), 3), 2);
    EXPECT_EQ(styles, (std::vector<int32_t>{-7, 3, 2, -7}));

    std::vector<int32_t> small(2, -7);
    // A result above the given bound tells the caller that the array was too small.
    EXPECT_EQ(GETHIGHLIGHTEDCELLSWIRESTYLESINDEXES(&m_area, small.data(), 1), 2) << "the count of all styles";
    EXPECT_EQ(small, (std::vector<int32_t>{-7, 3})) << "written only up to the given upper bound";
    EXPECT_EQ(GETHIGHLIGHTEDCELLSWIRESTYLESINDEXES(nullptr, small.data(), 1), 0);
}

TEST_F(BlockWireStyles, ChangeGivesEveryUsedByteTheNewStyle) {
    CHANGEHIGHLIGHTEDCELLSWIRESTYLES(5, &m_area);
    // Only non-zero style bytes are replaced; a zero byte marks an unused place and stays zero.
    EXPECT_EQ(stylesAt(2, 1, 1), (WireStyleBytes{0, 0, 0, 0, 5, 5}));
    EXPECT_EQ(stylesAt(2, 1, 2), (WireStyleBytes{5, 0, 0, 0, 0, 0}));
    // 0x106 is 262, and 262 - 256 leaves 6.
    CHANGEHIGHLIGHTEDCELLSWIRESTYLES(0x106, &m_area);
    EXPECT_EQ(stylesAt(2, 1, 2), (WireStyleBytes{6, 0, 0, 0, 0, 0})) << "the low 8 bits of the style";
}

TEST_F(BlockWireStyles, EmptyAndMultiCellSymbolCellsAreSurveyedButNotChanged) {
    // Symbol pointer -4 makes this a multi-cell symbol cell, and 0 in the next line an empty one.
    putCell({3, 0, 1, -4, {9, 9, 0, 0, 0, 0}});
    putCell({3, 0, 2, 0, {0, 8, 0, 0, 0, 0}});
    const HighlightArea area = block({2, 1, 1, 0, 2, 2, 2});
    std::vector<int32_t> styles(5, 0);
    EXPECT_EQ(GETHIGHLIGHTEDCELLSWIRESTYLESINDEXES(&area, styles.data(), 4), 4);
    // The survey goes on from the first row, with 3 and 2, to the next, with 9 and 8. Style 9 is
    // used twice but listed once, and element 0 is not written.
    EXPECT_EQ(styles, (std::vector<int32_t>{0, 3, 2, 9, 8}));
    CHANGEHIGHLIGHTEDCELLSWIRESTYLES(5, &area);
    EXPECT_EQ(stylesAt(2, 1, 1), (WireStyleBytes{0, 0, 0, 0, 5, 5}));
    EXPECT_EQ(stylesAt(3, 0, 1), (WireStyleBytes{9, 9, 0, 0, 0, 0}));
    EXPECT_EQ(stylesAt(3, 0, 2), (WireStyleBytes{0, 8, 0, 0, 0, 0}));
}

} // namespace
