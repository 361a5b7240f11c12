// Wire labels on the grid through their exports: the end test, the rung
// number of a wire end, erasing labels, listing them and counting locks.

#include "engine/model/wire_labels.h"
#include "tests/engine/model/block_fixture.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Its own namespace: the file is compiled in one unit with others.
namespace wire_labels_test {

namespace {

using flow_testing::descriptionOf;
using flow_testing::labelCell;
using flow_testing::makeDiagram;
using flow_testing::placeCell;

constexpr int32_t kSymbol = 7;
constexpr int32_t kRungNumber = 8;
constexpr int32_t kHop = 1;  // the crossover choice of a hop under the default options

void wire(int32_t rung, int32_t side, int32_t column) { placeCell({.rung = rung, .side = side, .column = column}); }
void symbol(int32_t rung, int32_t side, int32_t column, int32_t pointer = kSymbol) {
    placeCell({.rung = rung, .side = side, .column = column, .symbolPointer = pointer});
}

void finish() {
    SETXOVERSELECTIONS();
    SETRUNGUSAGEARRAY(0, 0);
}

struct EndCase {
    int32_t rung, side, column;
    int32_t plain, atJunctions;  // ISENDOFWIRE with flag 0 and 1
};

void expectEnds(std::initializer_list<EndCase> cases) {
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.rung << "," << c.side << "," << c.column);
        EXPECT_EQ(ISENDOFWIRE(c.rung, c.side, c.column, 0), c.plain);
        EXPECT_EQ(ISENDOFWIRE(c.rung, c.side, c.column, 1), c.atJunctions);
    }
}

TEST(WireEnds, ARunEndsAtTheCellsTouchingSymbolsAndWhereItStops) {
    makeDiagram(4, 6);
    symbol(1, 1, 1);
    for (int32_t column = 2; column <= 4; ++column) wire(1, 1, column);
    symbol(1, 1, 5);
    wire(3, 1, 3);
    finish();
    expectEnds({{1, 1, 2, 2, 2}, {1, 1, 3, 0, 0}, {1, 1, 4, 2, 2}, {3, 1, 3, 1, 1}, {1, 1, 1, 0, 0}, {2, 1, 2, 0, 0}});
}

TEST(WireEnds, JunctionsAndCrossings) {
    makeDiagram(4, 11);
    // A T at grid point (2, 2): a rung wire with a wire hanging down.
    for (int32_t column = 1; column <= 7; ++column) wire(2, 1, column);
    wire(3, 0, 3);
    // Crossings at grid points (2, 5), plain, and (2, 8), a hop with a symbol before it.
    for (int32_t column : {6, 9}) {
        wire(2, 0, column);
        wire(3, 0, column);
    }
    symbol(2, 1, 8);
    wire(2, 1, 9);
    wire(2, 1, 10);
    finish();
    SETLADXOVER(2, 8, kHop);
    expectEnds({
        {2, 1, 2, 0, 1},  // the T's left arm
        {2, 1, 3, 0, 1},  // its right arm
        {2, 1, 6, 0, 3},  // beyond a plain crossing: joined
        {2, 1, 9, 3, 3},  // beyond a hop, a symbol on the other side
    });
}

TEST(WireEnds, RungNumberOfAnEnd) {
    makeDiagram(5, 6);
    symbol(2, 1, 1, kRungNumber);
    symbol(3, 1, 1, kRungNumber);
    symbol(1, 0, 5, kRungNumber);
    wire(4, 1, 6);
    finish();
    SIZELADSYMBOLARRAY(kRungNumber, 1);
    flow_testing::defineSymbol(kRungNumber, 12, 25);
    for (const auto& [rung, startValue] : {std::pair{2, 30.0f}, std::pair{3, 0.4f}}) {
        LadIndexCell cell{};
        GETLADINDEX(rung, 1, 1, &cell);
        cell.property1 = startValue;
        SETLADINDEX(rung, 1, 1, &cell);
    }
    GENERATERUNGNUMBERS();
    EXPECT_EQ(GETRUNGNUMBERFORSYMBOLPOSITION(2, 4), 30) << "left on its rung";
    EXPECT_EQ(GETRUNGNUMBERFORSYMBOLPOSITION(4, 5), 5) << "above in its column (a vertical one shows its column)";
    EXPECT_EQ(GETRUNGNUMBERFORSYMBOLPOSITION(4, 4), 4) << "none: the rung";
    EXPECT_EQ(GETRUNGNUMBERFORSYMBOLPOSITION(3, 5), 5) << "one showing 0 on its rung: the one above";
    EXPECT_EQ(GETRUNGNUMBERFORSYMBOLPOSITION(3, 4), 3) << "one showing 0 and none above: the rung";
}

// A maker that keeps the head and rung number of its last label gives every
// label as a fresh one does, whatever label came before.
TEST(WireLabelMaker, AReusedMakerGivesWhatAFreshOneGives) {
    const std::pair<int32_t, const char*> labels[] = {{1, "1"},   {1, "2"},  {12, "2"}, {12, " 10 "},
                                                      {-3, "z"}, {1, "  "}, {1, "ab"}, {100, "b"}};
    const std::pair<const char*, const char*> frames[] = {{" W ", ""}, {"", " S "}, {"", ""}, {"P", "S"}};
    for (int32_t format : {0, 1, 2, 3, 99}) {
        for (const auto& [prefix, suffix] : frames) {
            const tr10::model::WireLabelStyle style{format, prefix, suffix, 2};
            tr10::model::WireLabelMaker maker(style);
            for (const auto& [rungNumber, value] : labels) {
                EXPECT_EQ(maker.text(rungNumber, value), tr10::model::wireLabelText(style, rungNumber, value))
                    << "format " << format << " '" << prefix << "' '" << suffix << "' " << rungNumber << " '" << value
                    << "'";
            }
        }
    }
}

// The list keeps every label's position across the index's growth and a
// reserve made before, between or after the labels are added.
TEST(WireLabelList, FindsEachLabelTrimmedAndCaseBlindWhateverItReserved) {
    constexpr int32_t kLabels = 1000;
    for (size_t reserved : {size_t{0}, size_t{kLabels}}) {
        tr10::model::WireLabelList list;
        list.reserve(reserved);
        int32_t misplaced = 0;
        for (int32_t n = 1; n <= kLabels; ++n) misplaced += list.add("w" + std::to_string(n)) != n;
        list.reserve(4 * kLabels);
        for (int32_t n = 1; n <= kLabels; ++n) misplaced += list.indexOf(" W" + std::to_string(n) + " ") != n;
        EXPECT_EQ(misplaced, 0);
        EXPECT_FALSE(list.addIfAbsent("W17 "));
        EXPECT_EQ(list.indexOf("w1001"), 0);
        EXPECT_EQ(list.labelAt(17), "w17");
    }
}

class LabelledWires : public ::testing::Test {
protected:
    void SetUp() override {
        makeDiagram(3, 4);
        wire(1, 1, 1);
        wire(1, 1, 2);
        wire(2, 0, 2);
        symbol(1, 1, 3);
        labelCell(1, 1, 1, "x");
        labelCell(1, 1, 2, "7", true);
        labelCell(2, 0, 2, " X ");
        labelCell(1, 1, 3, "motor");
        LadIndexCell cell{};
        GETLADINDEX(1, 1, 1, &cell);
        SIZETERMINALIDTEXTARRAY(1);
        SETTERMINALIDTEXT(1, "T1");
        cell.leftTopTerminalIdText = 1;
        SETLADINDEX(1, 1, 1, &cell);
        finish();
    }
};

TEST_F(LabelledWires, ErasingKeepsLockedLabelsUnlessAllAndEveryOtherText) {
    ERASEWIRENUMBERS(0);
    EXPECT_EQ(descriptionOf(1, 1, 1), "");
    EXPECT_EQ(descriptionOf(2, 0, 2), "");
    EXPECT_EQ(descriptionOf(1, 1, 2), "7") << "locked";
    EXPECT_EQ(descriptionOf(1, 1, 3), "motor") << "not a wire cell";
    EXPECT_EQ(GETUBDESCRIPTIONTEXT(), 2) << "the erased texts left the table";
    LadIndexCell cell{};
    GETLADINDEX(1, 1, 1, &cell);
    EXPECT_EQ(cell.leftTopTerminalIdText, 1) << "terminal ids stay";
    ERASEWIRENUMBERS(1);
    EXPECT_EQ(descriptionOf(1, 1, 2), "");
    EXPECT_EQ(descriptionOf(1, 1, 3), "motor");
}

TEST_F(LabelledWires, ListsEachLabelOnceWithItsCount) {
    EXPECT_STREQ(GETUNIQUEWIRENUMBERSDELIMITEDSTRING(), "x;2,7;1") << "vertical (2,0,2) after the cells of rung 1";
    ERASEWIRENUMBERS(1);
    EXPECT_STREQ(GETUNIQUEWIRENUMBERSDELIMITEDSTRING(), "");
}

TEST_F(LabelledWires, CountsLockedAndUnlockedWireCellsOfTheBlock) {
    const HighlightArea area = block_fixture::block({1, 1, 0, 0, 4, 4, 4});
    EXPECT_EQ(GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(1, &area), 1);
    EXPECT_EQ(GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(5, &area), 1) << "any non-zero state is 1";
    EXPECT_EQ(GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(0, &area), 2);
    EXPECT_EQ(GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(0, nullptr), 0);
}

} // namespace

} // namespace wire_labels_test
