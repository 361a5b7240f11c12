// Numbering the wires through GENERATEWIRENUMBERS: label formats and running
// values, locked labels, ends, junctions and crossings, and the flow map the
// numbering leaves behind.

#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace flow_testing;

constexpr int32_t kSymbol = 7;
// Symbol that shows its property1 as the rung's number. startDiagram defines it, so a test can
// place it once the diagram exists.
constexpr int32_t kRungNumber = 8;
constexpr int32_t kHop = 1;  // the crossover choice of a hop

// A side 1 cell lies along the rung between grid points column - 1 and column. A side 0 cell comes
// down from the rung above at grid point column - 1, so wire(2, 0, 3) joins points (1, 2) and (2,
// 2).
void wire(int32_t rung, int32_t side, int32_t column) { placeCell({.rung = rung, .side = side, .column = column}); }
void symbol(int32_t rung, int32_t side, int32_t column, int32_t pointer = kSymbol) {
    placeCell({.rung = rung, .side = side, .column = column, .symbolPointer = pointer});
}

void startDiagram(int16_t rungs, int16_t columns) {
    makeDiagram(rungs, columns);
    defineSymbol(kRungNumber, 12, 25);
}

// Call this after the last cell is placed and before numbering. A test that picks its own
// crossover does so after this call, so that its choice is the last one written.
void finish() {
    SETXOVERSELECTIONS();
    SETRUNGUSAGEARRAY(0, 0);
}

// On each rung, wires between symbols: symbol, `wires` wire cells, symbol,
// repeated `runs` times.
void placeRuns(int32_t rung, int32_t runs, int32_t wires = 1) {
    // Neighbouring runs share the symbol between them, so a rung needs runs * (wires + 1) + 1
    // columns: four runs of one wire put symbols in columns 1, 3, 5, 7 and 9 and fill a
    // nine-column diagram.
    int32_t column = 1;
    symbol(rung, 1, column++);
    for (int32_t run = 0; run < runs; ++run) {
        for (int32_t k = 0; k < wires; ++k) wire(rung, 1, column++);
        symbol(rung, 1, column++);
    }
}

// The arguments are reordered on the way to the export, so that the format and base most tests
// vary come first and the rest can be left out.
void number(int32_t format, const char* base, int32_t separate = 0, int32_t labels = 0, const char* prefix = "",
            const char* suffix = "", int32_t separator = 0) {
    GENERATEWIRENUMBERS(format, prefix, base, suffix, separator, separate, labels);
}

// The labels of the first cells of each run of one-cell wires on the rung.
std::vector<std::string> runLabels(int32_t rung, int32_t runs) {
    std::vector<std::string> labels;
    // Holds only for placeRuns with one wire per run: run 0 is in column 2 and run 3 in column 8.
    for (int32_t run = 0; run < runs; ++run) labels.push_back(descriptionOf(rung, 1, 2 + 2 * run));
    return labels;
}

struct DecimalCase {
    const char* name;
    const char* base;
    bool lockedTwo;  // a locked wire cell labelled 2 elsewhere
    std::vector<std::string> labels;
};

TEST(WireNumbering, DecimalLabelsCountOverTheDiagram) {
    // Spaces around the base are dropped, and the first label keeps the base as typed: " 007 "
    // gives 007, then 8. A base of 0 or an empty one starts at 1.
    const DecimalCase cases[] = {
        {"base 1", "1", false, {"1", "2", "3"}},
        {"a locked label is skipped", "1", true, {"1", "3", "4"}},
        {"base 0", "0", false, {"1", "2", "3"}},
        {"empty base", "", false, {"1", "2", "3"}},
        {"leading zeros kept at first", " 007 ", false, {"007", "8", "9"}},
        {"every digit carries", "99", false, {"99", "100", "101"}},
        {"a digit carries into the next", "19", false, {"19", "20", "21"}},
    };
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.name);
        startDiagram(4, 6);
        for (int32_t rung = 1; rung <= 3; ++rung) placeRuns(rung, 1, 3);
        // The locked 2 stands on the last rung, below the wires being counted. Rung 2 can skip to
        // 3 only if locked labels count before the numbering reaches them.
        wire(4, 1, 3);
        labelCell(4, 1, 3, c.lockedTwo ? "2" : "", c.lockedTwo);
        finish();
        number(0, c.base);
        for (int32_t rung = 1; rung <= 3; ++rung) {
            const std::string& label = c.labels[static_cast<size_t>(rung - 1)];
            EXPECT_EQ(descriptionOf(rung, 1, 2), label) << "rung " << rung;
            // Each wire fills columns 2 to 4. With the labels argument at 0 only its two end cells
            // show the number.
            EXPECT_EQ(descriptionOf(rung, 1, 3), "") << "between the ends";
            EXPECT_EQ(descriptionOf(rung, 1, 4), label);
        }
    }
}

struct RungCase {
    const char* name;
    int32_t format;
    const char* base;
    std::vector<std::string> firstRung;
    std::string secondRung;
};

TEST(WireNumbering, RungFormatsCountPerRung) {
    // Each label is the rung number followed by a value that starts from the base again on the
    // next rung. Format 1 counts in decimals, 2 in small letters and 3 in capitals, whatever the
    // case of the base. A last z turns into aa and the letters before it stay, so az is followed
    // by aaa and bz by baa.
    const RungCase cases[] = {
        {"letters past z", 2, "y", {"1y", "1z", "1aa", "1ab"}, "2y"},
        {"capitals past az", 3, "az", {"1AZ", "1AAA", "1AAB", "1AAC"}, "2AZ"},
        {"bz to baa", 2, "bz", {"1bz", "1baa", "1bab", "1bac"}, "2bz"},
        {"decimal from 1", 1, "", {"11", "12", "13", "14"}, "21"},
        {"first letter", 3, "", {"1A", "1B", "1C", "1D"}, "2A"},
        {"a capital base in the small-letter format", 2, "Y", {"1y", "1z", "1aa", "1ab"}, "2y"},
    };
    for (const RungCase& c : cases) {
        SCOPED_TRACE(c.name);
        startDiagram(2, 9);
        placeRuns(1, 4);
        placeRuns(2, 1);
        finish();
        number(c.format, c.base);
        EXPECT_EQ(runLabels(1, 4), c.firstRung);
        EXPECT_EQ(descriptionOf(2, 1, 2), c.secondRung);
    }
}

TEST(WireNumbering, PrefixSeparatorAndSuffixFrameTheRungNumberAndValue) {
    startDiagram(3, 3);
    placeRuns(3, 1);
    finish();
    // The spaces around W are dropped and separator 2 puts a hyphen on both sides of the middle
    // part. Rung number 3 and value 1 are joined without one, as 31.
    number(1, "", 0, 0, " W ", "A", 2);
    EXPECT_EQ(descriptionOf(3, 1, 2), "W-31-A");
}

TEST(WireNumbering, ALabelIsNeverGivenTwice) {
    // Rung 2's rung-number symbol shows 1, so its first label would be rung 1's.
    startDiagram(2, 4);
    placeRuns(1, 1);
    symbol(2, 1, 1, kRungNumber);
    wire(2, 1, 2);
    symbol(2, 1, 3);
    LadIndexCell cell{};
    // The cell is read, changed and written back, so that what symbol() stored in its other fields
    // stays.
    GETLADINDEX(2, 1, 1, &cell);
    cell.property1 = 1;
    SETLADINDEX(2, 1, 1, &cell);
    finish();
    number(1, "");
    EXPECT_EQ(descriptionOf(1, 1, 2), "11");
    // Rung number 1 with value 1 would give 11, which rung 1 already has, so the value moves on to
    // 2.
    EXPECT_EQ(descriptionOf(2, 1, 2), "12");
}

TEST(WireNumbering, AWireHoldingALockedLabelGivesItToItsEnds) {
    startDiagram(2, 5);
    placeRuns(1, 1, 3);
    placeRuns(2, 1);
    // The lock is on the middle cell, so the label has to travel both ways along the wire to reach
    // the ends in columns 2 and 4.
    labelCell(1, 1, 3, "K9", true);
    finish();
    number(0, "1");
    EXPECT_EQ(descriptionOf(1, 1, 2), "K9");
    EXPECT_EQ(descriptionOf(1, 1, 3), "K9");
    EXPECT_EQ(descriptionOf(1, 1, 4), "K9");
    EXPECT_EQ(descriptionOf(2, 1, 2), "1") << "the running value was not used";
}

struct TreeCase {
    const char* name;
    int32_t separate, labels;
    std::vector<std::string> expected;  // the five cells below, in order
};

TEST(WireNumbering, TJunctionsSplitWiresOnlyWhenAsked) {
    // A wire from a contact to a coil on rung 1 with a branch down from grid
    // point (1, 2) and along rung 2 to a lamp.
    const TreeCase cases[] = {
        {"one tree labelled at its ends", 0, 0, {"1", "", "1", "", "1"}},
        {"separate wires", 1, 0, {"1", "2", "2", "3", "3"}},
        {"one tree labelled at its junction too", 0, 1, {"1", "1", "1", "1", "1"}},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        startDiagram(2, 5);
        placeRuns(1, 1, 3);
        // The branch leaves rung 1 between columns 2 and 3. When split there, cell 2 is one wire,
        // cells 3 and 4 a second, and the two branch cells a third, which gives 1, 2, 2, 3, 3. As
        // one tree, cells (1, 1, 3) and (2, 0, 3) touch only the junction and stay blank unless
        // junction labels are asked for.
        wire(2, 0, 3);
        wire(2, 1, 3);
        symbol(2, 1, 4);
        finish();
        number(0, "1", c.separate, c.labels);
        const std::vector<std::string> labels = {descriptionOf(1, 1, 2), descriptionOf(1, 1, 3),
                                                 descriptionOf(1, 1, 4), descriptionOf(2, 0, 3),
                                                 descriptionOf(2, 1, 3)};
        EXPECT_EQ(labels, c.expected);
    }
}

TEST(WireNumbering, AHopKeepsCrossingWiresApartAndADotJoinsThem) {
    for (const bool hop : {true, false}) {
        SCOPED_TRACE(hop ? "hop" : "dot");
        startDiagram(3, 4);
        placeRuns(2, 1, 2);       // a rung wire through grid point (2, 2)
        symbol(1, 1, 2);          // a vertical wire crossing it from above
        wire(2, 0, 3);
        wire(3, 0, 3);
        symbol(3, 1, 3);          // to below
        SETXOVERCONNECTION(1);    // choice 0 a dot, 1 a hop
        finish();
        // The arguments name the grid point where the wires cross, not a cell. With a dot all four
        // wire cells form one wire labelled 1; with a hop the vertical pair is a wire of its own
        // and takes the next value, 2.
        SETLADXOVER(2, 2, hop ? kHop : 0);
        number(0, "1");
        const std::string vertical = hop ? "2" : "1";
        EXPECT_EQ(descriptionOf(2, 1, 2), "1");
        EXPECT_EQ(descriptionOf(2, 1, 3), "1");
        EXPECT_EQ(descriptionOf(2, 0, 3), vertical);
        EXPECT_EQ(descriptionOf(3, 0, 3), vertical);
    }
}

TEST(WireNumbering, AClosedLoopGetsNoLabelAndUsesNoValue) {
    startDiagram(3, 4);
    // Six wire cells form a rectangle between grid points (1, 1) and (2, 3) with no symbol on it,
    // so the wire has no end to carry a label. Had it taken the first value, the wire on rung 3
    // would have got 2.
    wire(1, 1, 2);
    wire(1, 1, 3);
    wire(2, 0, 2);
    wire(2, 0, 4);
    wire(2, 1, 2);
    wire(2, 1, 3);
    placeRuns(3, 1);
    finish();
    number(0, "1");
    EXPECT_STREQ(GETUNIQUEWIRENUMBERSDELIMITEDSTRING(), "1;1") << "the wire of rung 3 only";
}

TEST(WireNumbering, PowerOnAfterNumberingFloodsAsBefore) {
    startDiagram(3, 6);
    SIZEPOWERPOINTARRAY(3);
    placeTerminal(1, 1, 1, 1, 1);
    for (int32_t column = 2; column <= 4; ++column) wire(1, 1, column);
    placeCell({.rung = 1, .side = 1, .column = 5, .symbolPointer = kSymbol, .mapValue = 1});
    wire(1, 1, 6);
    wire(2, 0, 3);
    wire(2, 1, 3);
    placeTerminal(2, 1, 2, 1, 4);
    finish();
    buildMap();
    floodTerminals();
    const Units before = unitsWithBit(1);
    // Junction splitting and junction labels are both on, so the branch at grid point (1, 2) is
    // treated differently here than in the power flow. Map and flood are then run again in full,
    // as before the numbering, so a difference can come only from what numbering left behind.
    number(0, "1", 1, 1);
    buildMap();
    floodTerminals();
    EXPECT_EQ(unitsWithBit(1), before);
    // Two empty sets would also compare equal, so the first flood must have reached something.
    EXPECT_FALSE(before.empty());
}

// Runs once without a diagram and once on an empty one, so each expectation here has to hold in
// both states.
void callEveryNumberingExport() {
    GENERATERUNGNUMBERS();
    GENERATECONTACTLOCATIONS();
    GENERATEWIRENUMBERS(1, nullptr, nullptr, nullptr, 2, 1, 1);
    GENERATEWIRENUMBERS(99, "P", "x", "S", -5, 0, 0);
    ERASEWIRENUMBERS(0);
    ERASEWIRENUMBERS(1);
    EXPECT_STREQ(GETUNIQUEWIRENUMBERSDELIMITEDSTRING(), "");
    // 40000 does not fit in 16 bits and would wrap to -25536 in an int16_t index. 1 lies inside
    // the empty diagram of the second run.
    for (const int32_t far : {INT_MIN, -1, 0, 1, 40000, INT_MAX}) {
        for (const int32_t side : {0, 1, 2}) {
            EXPECT_EQ(ISENDOFWIRE(far, side, far, 1), 0);
            EXPECT_EQ(GETCOILCOLONLEFTORTOP(far, side, far), 0);
            EXPECT_EQ(GETRUNGNUMBERTOLEFTORTOP(far, side, far), 0);
            // Starts as ones, so the zeros below show that the call cleared the rectangle even
            // though it answered 0.
            ContactLocationRect area{1, 1, 1, 1};
            EXPECT_EQ(CALCCONTACTLOCATIONDISPLAYRECT(far, side, far, &area), 0);
            EXPECT_EQ(area.left | area.top | area.right | area.bottom, 0);
        }
        // Without a rung number to find, the number passed in comes back. Both arguments are
        // equal, so this does not tell which of them it is.
        EXPECT_EQ(GETRUNGNUMBERFORSYMBOLPOSITION(far, far), far);
        EXPECT_EQ(GETCONTACTLOCATIONTEXTLENGTH(far), 0);
    }
    HighlightArea area{};
    area.rows = 3;
    area.side1CellsPerRow = 3;
    area.firstSide = 1;
    EXPECT_EQ(GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(0, &area), 0);
    // With a null output there is nothing to compare; these calls only have to return.
    CALCCONTACTLOCATIONDISPLAYRECT(1, 1, 1, nullptr);
    GETCONTACTLOCATIONDISPLAYRECT(1, nullptr);
    GETCONTACTLOCATIONTEXT(1, nullptr);
}

TEST(WireNumbering, EveryNumberingExportIsSafeWithoutADiagramAndOnAnEmptyOne) {
    // Attaching again starts the engine state afresh, so no diagram from an earlier test is left
    // for the first round.
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    callEveryNumberingExport();
    makeDiagram(4, 5);
    finish();
    callEveryNumberingExport();
}

} // namespace
