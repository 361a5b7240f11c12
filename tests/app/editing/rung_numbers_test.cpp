// Filling a column or a row with the diagram's rung-number symbol.

#include "app/editing/rung_numbers.h"

#include "app/base/pending_calls.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shell::PendingCalls;
using shell::Program;

// Fills cells next to a given one with the rung-number symbol and compares the cells read back
// with the expected row or column. The library is rebuilt for each test with two symbols: a
// contact, used as an obstacle, and the rung number, which the fill looks up by class type 12. The
// cells, the pending calls, the undo caption and the modified flag show what a fill did.
class RungNumbersTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        // Emptied first, so that the symbol added below is the one a search for class type 12
        // finds.
        SIZELADSYMBOLARRAY(0, 0);
        m_contact = testing_support::addLibrarySymbol("Default Library", "Contact", 3, 1);
        m_rungNumber = testing_support::addLibrarySymbol("Default Library", "Rung Number", 12, 1);
    }
    // The symbols of column 1 (side 1) down the rungs.
    static std::vector<int32_t> columnOne() {
        std::vector<int32_t> symbols;
        for (int32_t rung = 1; rung <= 6; ++rung) symbols.push_back(GETLADINDEXSYMBOLPTR(rung, 1, 1));
        return symbols;
    }
    int32_t m_contact = 0;
    int32_t m_rungNumber = 0;
};

TEST_F(RungNumbersTest, TheFillStopsAtTheFirstCellInUse) {
    EXPECT_EQ(editing::FindSymbolByClassType(12), m_rungNumber);
    testing_support::putSymbol(4, 1, 1, m_contact);
    // The starting cell is not filled itself: rung 1 stays 0, rungs 2 and 3 get the number, and
    // the contact on rung 4 ends the fill. Rungs 5 and 6 stay empty because the fill does not skip
    // over the obstacle.
    editing::FillWithRungNumbers(1, 1, 1);
    const int32_t n = m_rungNumber;
    EXPECT_EQ(columnOne(), (std::vector<int32_t>{0, n, n, m_contact, 0, 0}));
    EXPECT_TRUE(PendingCalls().empty());
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 9) << "the fill's undo point";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

TEST_F(RungNumbersTest, AFillRightFromTheLastColumnOrWithoutARungNumberSymbolAddsNothing) {
    // Nothing lies to the right of column 6, and the fill below starts on the last rung, so both
    // have no cell to go to.
    editing::FillRungNumbersRight(2, 0, 6);
    for (int32_t column = 1; column <= 6; ++column) EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 0, column), 0) << column;
    editing::FillRungNumbersBelow(6, 1, 1);
    EXPECT_EQ(columnOne(), std::vector<int32_t>(6, 0));
    // Changing the class type leaves the library without a rung number. The search then returns 0
    // and the fill must not put anything into its cells, although they are free.
    SETLADSYMBOLCLASSTYPE(m_rungNumber, 3);
    EXPECT_EQ(editing::FindSymbolByClassType(12), 0);
    editing::FillRungNumbersRight(2, 1, 1);
    for (int32_t column = 1; column <= 6; ++column) EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, column), 0) << column;
}

} // namespace
