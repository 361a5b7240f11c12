// Wiring the grid: fills up to the next symbol or crossing wire, from empty
// and occupied start cells, single lines toggled, and crossover marks cycled.

#include "app/editing/wires.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace wires_test {
namespace {

using Cell = std::array<int32_t, 3>;
// The wiring functions are called directly on a grid of three rungs and six columns, and the
// symbol numbers and line codes are read back from the engine. A cell is named by rung, side and
// column, where side 1 is a cell along the rung and side 0 a cell of the column wiring. A fill
// starts at one end of a cell and lays wire until something blocks it, and each fill also records
// an undo point in the temporary folder. Toggling a line ends undo instead. SetUp gives a fresh
// grid and cleared modified flags, so each check sees the effect of the edits made since then.
constexpr int32_t kRungs = 3;
constexpr int32_t kColumns = 6;

class WiresTest : public ::testing::Test {
protected:
    // Must be repeatable: besides the framework's own call, the table of fills calls it before
    // each case to get an empty grid.
    void SetUp() override {
        LIBMAIN(0, 1, 0);
        SIZELADINDEXARRAY(kRungs, kColumns);
        const DiagramSize size{kRungs, kColumns};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZERUNGUSAGEARRAY();
        SIZELADXOVERARRAY(kRungs, kColumns);
        m_symbol = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
        // Both flags start cleared, so bothModifiedFlags can only be true because of what the test
        // did.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
        shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(m_temp.path());
        // Neither 10, which a fill sets, nor 0, which a toggle sets, so either change shows up.
        shell::Program().tables.UndoCaptions.currentKind = kEarlierUndoKind;
    }
    void TearDown() override {
        // Program's state outlives the fixture, while the folder belongs to m_temp and goes with
        // it; a path left here would point to nothing.
        shell::Program().ApplicationFolders.TempFolder.clear();
        shell::Program().tables.UndoCaptions.currentKind = 0;
    }
    static constexpr int32_t kEarlierUndoKind = 4;
    static bool bothModifiedFlags() {
        return ACCESSDIAGRAMMODIFIEDFLAG(2) != 0 && GETAUTOSAVEDIAGRAMMODIFIEDFLAG() != 0;
    }
    int32_t m_symbol = 0;
    testing_support::TemporaryFolder m_temp;
};

// The symbol numbers along the fill's line: rung 2's rung cells for the
// horizontal fills, column 3's column cells for the vertical ones.
std::vector<int32_t> lineAfter(bool alongRung, int32_t rung) {
    std::vector<int32_t> symbols;
    const int32_t last = alongRung ? kColumns : kRungs;
    for (int32_t i = 1; i <= last; ++i) {
        symbols.push_back(alongRung ? GETLADINDEXSYMBOLPTR(rung, 1, i) : GETLADINDEXSYMBOLPTR(i, 0, 3));
    }
    return symbols;
}

// The line codes are set after putWire, so they replace whatever it gave the cell. In column 5
// such a wire stands at the left edge of rung cell 5, and column cells 2 and 3 meet at rung 2, one
// above it and one below. A wire through rung 2 therefore needs both cells.
void columnWire(int32_t rung, int32_t column, int32_t leftTop, int32_t rightBottom) {
    testing_support::putWire(rung, 0, column);
    SETLADINDEXLTLINE(rung, 0, column, leftTop);
    SETLADINDEXRBLINE(rung, 0, column, rightBottom);
}

TEST_F(WiresTest, AFillRunsUpToTheNextSymbolOrCrossingWire) {
    using Fill = void (*)(int32_t, int32_t, int32_t, int32_t);
    struct Case {
        const char* name;
        std::function<void(int32_t symbol)> before;
        Fill fill;
        // The end of the start cell to work from: 0 for left or top, 1 for right or bottom.
        int32_t end;
        Cell from;
        std::vector<int32_t> line;  // -1 wire, 0 empty, 9 the contact
        // The codes of the start cell's left or top line and its right or bottom line after the
        // fill.
        std::array<int32_t, 2> startLines;
    };
    const auto nothing = [](int32_t) {};
    const Case cases[] = {
        {"right: stops where a wire runs through the rung",
         [](int32_t) { columnWire(2, 5, 1, 1); columnWire(3, 5, 1, 1); }, editing::FillLineRight, 0, {2, 1, 2},
         {0, -1, -1, -1, 0, 0}, {1, 1}},
        {"right: passes a wire that only comes from above", [](int32_t) { columnWire(2, 5, 1, 1); },
         editing::FillLineRight, 0, {2, 1, 2}, {0, -1, -1, -1, -1, -1}, {1, 1}},
        {"right: on the last rung a wire from above stops it", [](int32_t) { columnWire(3, 5, 1, 1); },
         editing::FillLineRight, 0, {3, 1, 2}, {0, -1, -1, -1, 0, 0}, {1, 1}},
        {"right: a code other than exactly 1 is no wire through",
         [](int32_t) {
             // Both column cells are present as in the first case, but the upper one's bottom line
             // holds 3 instead of 1. The fill therefore passes column 5 and runs on to column 6.
             columnWire(2, 5, 1, 3);
             columnWire(3, 5, 1, 1);
         },
         editing::FillLineRight, 0, {2, 1, 2}, {0, -1, -1, -1, -1, -1}, {1, 1}},
        {"right: stops at a symbol", [](int32_t s) { testing_support::putSymbol(2, 1, 5, s); },
         editing::FillLineRight, 1, {2, 1, 2}, {0, -1, -1, -1, 9, 0}, {1, 1}},
        {"right on a contact's right end: that line on, then the fill",
         [](int32_t s) { testing_support::putSymbol(2, 1, 2, s); SETLADINDEXRBLINE(2, 1, 2, 0); },
         editing::FillLineRight, 1, {2, 1, 2}, {0, 9, -1, -1, -1, -1}, {1, 1}},
        {"right on a contact's left end: only the left line on",
         [](int32_t s) {
             // Both lines begin switched off, so the result of 1 and 0 shows that only the left
             // one was touched and that no cell beyond the contact was filled.
             testing_support::putSymbol(2, 1, 2, s);
             SETLADINDEXLTLINE(2, 1, 2, 0);
             SETLADINDEXRBLINE(2, 1, 2, 0);
         },
         editing::FillLineRight, 0, {2, 1, 2}, {0, 9, 0, 0, 0, 0}, {1, 0}},
        {"right from a wire cell beside a symbol: the start cell only",
         [](int32_t s) {
             // The wire's right line is off and the contact is in the very next cell. Nothing is
             // left to fill, but the start cell must still be joined up to the contact.
             testing_support::putWire(2, 1, 2);
             SETLADINDEXRBLINE(2, 1, 2, 0);
             testing_support::putSymbol(2, 1, 3, s);
         },
         editing::FillLineRight, 1, {2, 1, 2}, {0, -1, 9, 0, 0, 0}, {1, 1}},
        {"left: stops at the wire through the junction it would cross",
         [](int32_t) { columnWire(2, 3, 1, 1); columnWire(3, 3, 1, 1); }, editing::FillLineLeft, 1, {2, 1, 5},
         {0, 0, -1, -1, -1, 0}, {1, 1}},
        {"left: runs to the grid's edge", nothing, editing::FillLineLeft, 0, {2, 1, 4}, {-1, -1, -1, -1, 0, 0}, {1, 1}},
        {"up: stops where a wire runs along the rung", [](int32_t) {
             // Rung cells 2 and 3 meet at column 3, so wires in both make a line running through
             // the junction. The upward fill ends below it and changes only rung 3.
             testing_support::putWire(2, 1, 2);
             testing_support::putWire(2, 1, 3);
         }, editing::FillLineUp, 0, {3, 0, 3}, {0, 0, -1}, {1, 1}},
        {"down: runs to the last rung, whatever side is passed", nothing, editing::FillLineDown, 1, {1, 1, 3},
         {-1, -1, -1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.before(m_symbol);
        const auto [rung, side, column] = c.from;
        c.fill(c.end, rung, side, column);
        const bool alongRung = c.fill == editing::FillLineRight || c.fill == editing::FillLineLeft;
        std::vector<int32_t> line = lineAfter(alongRung, rung);
        // The library gives the contact its number at run time, so it is mapped to 9 to match the
        // table; -1 for wire and 0 for empty stay as they are.
        for (int32_t& symbol : line) symbol = symbol == m_symbol ? 9 : symbol;
        EXPECT_EQ(line, c.line) << c.name;
        // Taken from the direction and not from the case's side: the last case passes side 1 to a
        // vertical fill, yet the column cell is the one that changes.
        const int32_t startSide = alongRung ? 1 : 0;
        const std::array<int32_t, 2> startLines = {GETLADINDEXLTLINE(rung, startSide, column),
                                                   GETLADINDEXRBLINE(rung, startSide, column)};
        EXPECT_EQ(startLines, c.startLines) << c.name;
        EXPECT_TRUE(bothModifiedFlags()) << c.name;
        // Even a case that only switches on a line of its start cell must record the fill's undo
        // kind.
        EXPECT_EQ(shell::Program().tables.UndoCaptions.currentKind, 10) << c.name;
    }
}

TEST_F(WiresTest, ToggledLinesDropTheirOtherBits) {
    testing_support::putSymbol(2, 1, 2, m_symbol);
    // 3 has two bits set. Flipping only the lowest would give 2 and then 3, whereas the expected
    // codes are 0 and then 1.
    SETLADINDEXLTLINE(2, 1, 2, 3);
    std::vector<int32_t> codes;
    for (int n = 0; n < 2; ++n) {
        editing::ToggleLeftTopLine(2, 1, 2);
        codes.push_back(GETLADINDEXLTLINE(2, 1, 2));
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{0, 1}));
    editing::ToggleRightBottomLine(2, 1, 2);
    EXPECT_EQ(GETLADINDEXRBLINE(2, 1, 2), 0);
    EXPECT_TRUE(bothModifiedFlags());
    // SetUp left 4 here, so the 0 comes from the toggles.
    EXPECT_EQ(shell::Program().tables.UndoCaptions.currentKind, 0) << "undo ends";
}

TEST_F(WiresTest, CrossoverMarksCycleThroughTheSelectableStyles) {
    // With a maximum of 2 the marks are 0, 1 and 2. Four steps from an unmarked crossing give 1,
    // 2, 0 and 1, so the mark after the highest one is none.
    SETXOVERMAXSELECTIONS(2);
    std::vector<int32_t> marks;
    for (int n = 0; n < 4; ++n) {
        editing::CycleCrossoverMark(2, 3);
        marks.push_back(GETLADXOVER(2, 3));
    }
    EXPECT_EQ(marks, (std::vector<int32_t>{1, 2, 0, 1}));
    EXPECT_TRUE(bothModifiedFlags());
}

} // namespace
} // namespace wires_test
