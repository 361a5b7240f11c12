// Placing, converting, rotating and deleting supplies and transformers
// through the exports, on small grids.

#include "tests/engine/model/source_fixture.h"

#include "platform/user/message_box.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace source_fixture;
using platform::user::MessageBoxRecorder;

const std::string kTenSetsMessage = "The total number of power points and transformers combined cannot exceed ten.";

// Each test starts on a fresh 6 by 6 grid. A test that loops over cases calls makeGrid again in
// each pass where the cases must not see each other's tables, while the recorder lives for the
// whole test, so its requests are counted across those passes.
class SourcePlacement : public ::testing::Test {
protected:
    void SetUp() override { makeGrid(6, 6); }
    // Being a member, the recorder is constructed before SetUp runs and records in order, which
    // lets a test address a request by its index.
    MessageBoxRecorder messages;
};

// One wire style, 7, is passed in for each kind and must come back from the cells. Kinds 3 and 2
// place three terminals; kind 1 places two, but its third table entry still exists and must be
// filled in as unplaced.
TEST_F(SourcePlacement, SupplyTakesVerticalCellsFromTheStartWithItsDefaults) {
    struct Case {
        int32_t kind;
        std::array<int32_t, 3> colours;
        int32_t terminals;
    };
    for (const Case& c : {Case{3, {9, 9, 9}, 3}, Case{2, {12, 11, 12}, 3}, Case{1, {12, 11, 12}, 2}}) {
        makeGrid(6, 6);
        const Placement placed = placeSupply(c.kind, 1, 1, 7);
        EXPECT_EQ(placed.result, 0) << c.kind;
        EXPECT_EQ(placed.rung, 1);
        EXPECT_EQ(placed.column, 1);
        // A set takes three entries whatever its number of terminals, so the upper bound is 3 for
        // kind 1 too.
        EXPECT_EQ(GETUBPOWERPOINT(), 3);
        for (int32_t k = 1; k <= 3; ++k) {
            const PowerPoint point = entry(k);
            // For kind 1 the entry with k = 3 fails this test: it carries kind, set and colour,
            // but its cell is (0, 0, 0) and placed is 0.
            const bool placedEntry = k <= c.terminals;
            EXPECT_EQ(point.kind, c.kind);
            EXPECT_EQ(point.setNumber, 1);
            EXPECT_EQ(point.position, k);
            EXPECT_EQ(point.pointsInSet, c.terminals);
            EXPECT_EQ(point.entryNumber, k);
            EXPECT_EQ(point.displayId, 1);
            EXPECT_EQ(point.transformerIndex, 0);
            EXPECT_EQ(point.placed, placedEntry ? 1 : 0) << c.kind << ", " << k;
            EXPECT_EQ(point.colorIndex, c.colours[static_cast<size_t>(k - 1)]) << c.kind << ", " << k;
            EXPECT_EQ(cellOf(point), (placedEntry ? Cell{1, 0, k} : Cell{0, 0, 0})) << c.kind << ", " << k;
            // The cell is addressed by k and not through the entry, so for kind 1 this also shows
            // that column 3 was left empty.
            const LadIndexCell cell = cellAt(1, 0, k);
            EXPECT_EQ(cell.symbolPointer, placedEntry ? 1 : 0) << c.kind << ", " << k;
            if (!placedEntry) continue;
            EXPECT_EQ(cell.enabled, 1);
            EXPECT_EQ(cell.rotation, 2);
            EXPECT_EQ(cell.lineCode, 1);
            EXPECT_EQ(cell.wireStyles[4], 7);
            EXPECT_EQ(cell.wireStyles[5], 7);
            // Only the lowest bit of the line fields is compared; the other bits are left out of
            // the check.
            EXPECT_EQ(cell.leftTopLine & 1, 1);
            EXPECT_EQ(cell.rightBottomLine & 1, 1);
        }
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    }
    EXPECT_TRUE(messages.requests().empty());
}

// Set 1 is a supply with entries 1 to 3, set 2 a transformer with entries 4 to 6, and set 3 a
// supply with entries 7 to 9. The transformer uses up a set but no display id, so the second
// supply gets 2, not 3.
TEST_F(SourcePlacement, DisplayIdsFollowTheLargestOfTheEarlierSupplies) {
    EXPECT_EQ(placeSupply(3).result, 0);
    EXPECT_EQ(placeTransformer(5, 1).result, 0);
    EXPECT_EQ(placeSupply(1).result, 0);
    EXPECT_EQ(entry(1).displayId, 1);
    EXPECT_EQ(entry(4).displayId, 0) << "a transformer secondary has no display id";
    EXPECT_EQ(entry(7).displayId, 2);
    // The export passes over the newest set, as placing calls it after growing the table.
    EXPECT_EQ(GETNEXTPOWERPOINTDISPLAYID(), 2);
}

// Result 1 means that no cells were found and result 2 that ten sets exist already. The first half
// reaches only the set limit; the second half fills the grid so that both limits apply, and result
// 1 must win.
TEST_F(SourcePlacement, TenSetsRefuseMoreButAFullGridIsReportedFirst) {
    // The start rung runs 2, 3, 4, 5, 6, 1 and then 2 to 5 again, so the last four supplies start
    // at an occupied cell and must find others. Rung 1 gets just one supply, which leaves its
    // column 4 free for the refused calls below.
    for (int32_t set = 1; set <= 10; ++set) ASSERT_EQ(placeSupply(1, set % 6 + 1, 1).result, 0) << set;
    EXPECT_TRUE(messages.requests().empty());
    const Placement supply = placeSupply(2, 1, 4);
    EXPECT_EQ(supply.result, 2);
    EXPECT_EQ(supply.rung, 1) << "the supply's cells were found before the sets were counted";
    EXPECT_EQ(supply.column, 4);
    // Unlike the supply, a transformer refused for the set limit reports no cell: both outputs are
    // 0.
    const Placement transformerResult = placeTransformer(6, 1, 1, 4);
    EXPECT_EQ(transformerResult.result, 2);
    EXPECT_EQ(transformerResult.rung, 0);
    EXPECT_EQ(transformerResult.column, 0);
    // Ten sets of three entries make 30. The two refused calls must not have grown either table.
    EXPECT_EQ(GETUBPOWERPOINT(), 30);
    EXPECT_EQ(GETUBXFMR(), 0);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 0, 4), 0);
    ASSERT_EQ(messages.requests().size(), 2u);
    for (const auto& request : messages.requests()) {
        EXPECT_EQ(request.text, kTenSetsMessage);
        EXPECT_EQ(request.caption, "The Trellisande");
        EXPECT_EQ(request.style, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
    }

    // Wires go into all the cells still empty, so the next calls fail in the cell search, before
    // the sets are counted.
    fillGrid();
    EXPECT_EQ(placeSupply(1).result, 1);
    EXPECT_EQ(placeTransformer(4, 0).result, 1);
    // Requests 0 and 1 are the two set-limit messages from above, so the new ones are at indexes 2
    // and 3, with a text of their own for supplies and for transformers.
    ASSERT_EQ(messages.requests().size(), 4u);
    EXPECT_NE(messages.requests()[2].text.find("not enough empty cells"), std::string::npos);
    EXPECT_NE(messages.requests()[3].text.find("three contingent cells"), std::string::npos);
}

TEST_F(SourcePlacement, ShowFlagZeroShowsNothing) {
    fillGrid();
    // Starting from -1 makes it visible that a refused call writes 0 to both outputs.
    int32_t rung = -1;
    int32_t column = -1;
    // The 0 after the null cell list is the show flag; the 1 after it asks for lines. In the
    // transformer call below, the show flag is the first of the two zeros before the outputs.
    EXPECT_EQ(SETPOWERPOINTS(3, 1, 1, 1, nullptr, 0, 1, &rung, &column), 1);
    EXPECT_EQ(rung, 0);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(SETXFMR(5, 0, 1, 1, 0, 1, 0, 0, &rung, &column), 1);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(GETUBPOWERPOINT(), 0);
}

// Cells can be handed in as three triples of rung, side and column instead of being searched for.
// Kind 1 uses the first two triples, so the third stays 0 in each case. A refusal must leave both
// the table and the grid untouched.
TEST_F(SourcePlacement, PastedCellsMustBeEmptyCellsOfTheGrid) {
    // Occupies the cell that the second triple of the "not empty" case names.
    putSymbol(2, 1, 2, 9);
    struct Case {
        const char* name;
        std::array<int32_t, 9> cells;
        int32_t result;
    };
    // The accepted case has to come last: the grid is not made anew between cases, and the refused
    // ones expect a power point table that is still empty.
    const Case cases[] = {
        {"outside the grid", {2, 1, 1, 2, 1, 7, 0, 0, 0}, 1},
        {"rung 0", {0, 1, 1, 2, 1, 1, 0, 0, 0}, 1},
        {"not empty", {2, 1, 1, 2, 1, 2, 0, 0, 0}, 1},
        {"one cell twice", {3, 0, 3, 3, 0, 3, 0, 0, 0}, 1},
        {"empty cells", {4, 1, 3, 5, 0, 6, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        int32_t rung = -1;
        int32_t column = -1;
        EXPECT_EQ(SETPOWERPOINTS(1, 2, -1, 0, c.cells.data(), 0, 0, &rung, &column), c.result) << c.name;
        // On success the output is the rung of the first triple, here 4; on refusal it is 0.
        EXPECT_EQ(rung, c.result == 0 ? c.cells[0] : 0) << c.name;
        EXPECT_EQ(GETUBPOWERPOINT(), c.result == 0 ? 3 : 0) << c.name;
    }
    EXPECT_EQ(cellOf(entry(1)), (Cell{4, 1, 3}));
    EXPECT_EQ(cellOf(entry(2)), (Cell{5, 0, 6}));
    // This cell is a valid first triple in two refused cases, so a placement that wrote cells
    // before checking them all would leave a symbol here.
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 1), 0);
    EXPECT_EQ(GETLADINDEXLTLINE(4, 1, 3), 0) << "lines are drawn only when asked";
}

// Orientation 0 gives the horizontal run over rungs 1 to 3 on side 1, and orientation 1 the
// vertical run over columns 1 to 3 on side 0. The end cells get the codes -2 and -3 whatever the
// type; only the middle cell points to a symbol.
TEST_F(SourcePlacement, TransformerTakesThreeContiguousCellsInThePreferredOrientation) {
    struct Case {
        int32_t type;
        int32_t labelling;
        int32_t orientation;
        int32_t middlePointer;
        std::array<Cell, 3> cells;
    };
    const std::array<Cell, 3> horizontal = {Cell{1, 1, 1}, Cell{2, 1, 1}, Cell{3, 1, 1}};
    const std::array<Cell, 3> vertical = {Cell{1, 0, 1}, Cell{1, 0, 2}, Cell{1, 0, 3}};
    // For types 4 and 5 a nonzero labelling raises the middle pointer by one, 5 to 6 and 3 to 4;
    // type 6 uses 2 either way. Labelling 2 selects the same symbol as 1 would, but the record
    // keeps the value 2.
    const Case cases[] = {
        {4, 0, 0, 5, horizontal}, {4, 1, 0, 6, horizontal}, {5, 0, 0, 3, horizontal},
        {5, 2, 1, 4, vertical},   {6, 0, 1, 2, vertical},   {6, 1, 0, 2, horizontal},
    };
    for (const Case& c : cases) {
        makeGrid(6, 6);
        const Placement placed = placeTransformer(c.type, c.orientation, 1, 1, c.labelling, 4);
        ASSERT_EQ(placed.result, 0) << c.type;
        EXPECT_EQ(placed.rung, 1);
        EXPECT_EQ(placed.column, 1);
        const Xfmr record = transformer(1);
        EXPECT_EQ(middleOf(record), c.cells[1]) << c.type;
        EXPECT_EQ(record.type, c.type);
        EXPECT_EQ(record.labelled, c.labelling);
        EXPECT_EQ(record.rotated, 0);
        EXPECT_EQ(record.enabled, 255);
        EXPECT_EQ(record.firstSecondary, 1);
        // A label is two characters that are read with an explicit length, not up to a terminator;
        // without labelling both are blanks.
        EXPECT_EQ(std::string(record.terminalLabels[0], 2), c.labelling ? "H1" : "  ");
        EXPECT_EQ(std::string(record.terminalLabels[6], 2), c.labelling ? "X2" : "  ");
        const std::array<int32_t, 3> pointers = {-2, c.middlePointer, -3};
        for (size_t k = 0; k < 3; ++k) {
            const auto [rung, side, column] = c.cells[k];
            const LadIndexCell cell = cellAt(rung, side, column);
            EXPECT_EQ(cell.symbolPointer, pointers[k]) << c.type << ", cell " << k;
            EXPECT_EQ(cell.enabled, k == 1 ? 1 : 0);
            EXPECT_EQ(cell.descriptionText, -1);
            EXPECT_EQ(cell.leftTopTerminalIdText, -1);
            EXPECT_EQ(cell.rightBottomTerminalIdText, -1);
            EXPECT_EQ(cell.leftTopWireIdText, k == 1 ? -1 : 0);
            const PowerPoint point = entry(static_cast<int32_t>(k) + 1);
            EXPECT_EQ(point.kind, c.type);
            EXPECT_EQ(point.transformerIndex, 1);
            EXPECT_EQ(point.displayId, 0);
            EXPECT_EQ(point.pointsInSet, 3);
            EXPECT_EQ(cellOf(point), c.cells[k]);
            // The middle entry of type 4 counts as not placed, yet it keeps its cell and
            // pointsInSet stays 3. The unused third terminal of a supply differs: its cell is
            // cleared to 0.
            EXPECT_EQ(point.placed, c.type == 4 && k == 1 ? 0 : 1) << c.type << ", entry " << k + 1;
        }
    }
}

// The middle cell has no line for type 4, one at the right or bottom for type 5, and both for type
// 6. Style slot 4 belongs to the left or top line and slot 5 to the other, and a slot without a
// line stays 0. The end cells have both lines for each type.
TEST_F(SourcePlacement, MiddleLinesAndColoursFollowTheType) {
    struct Case {
        int32_t type;
        bool leftTop;
        bool rightBottom;
        std::array<int32_t, 3> colours;
    };
    for (const Case& c : {Case{4, false, false, {12, 11, 11}}, Case{5, false, true, {12, 11, 12}},
                          Case{6, true, true, {12, 11, 12}}}) {
        makeGrid(6, 6);
        ASSERT_EQ(placeTransformer(c.type, 0, 1, 1, 0, 4).result, 0);
        const LadIndexCell middle = cellAt(2, 1, 1);
        EXPECT_EQ((middle.leftTopLine & 1) != 0, c.leftTop) << c.type;
        EXPECT_EQ((middle.rightBottomLine & 1) != 0, c.rightBottom) << c.type;
        EXPECT_EQ(middle.wireStyles[4], c.leftTop ? 4 : 0) << c.type;
        EXPECT_EQ(middle.wireStyles[5], c.rightBottom ? 4 : 0) << c.type;
        for (const Cell& end : {Cell{1, 1, 1}, Cell{3, 1, 1}}) {
            const LadIndexCell cell = cellAt(end[0], end[1], end[2]);
            EXPECT_EQ(cell.leftTopLine & 1, 1);
            EXPECT_EQ(cell.rightBottomLine & 1, 1);
            EXPECT_EQ(cell.wireStyles[4], 4);
            EXPECT_EQ(cell.wireStyles[5], 4);
        }
        for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(entry(k).colorIndex, c.colours[static_cast<size_t>(k - 1)]);
    }
}

// Orientation 1 puts the middle cell at (1, 0, 2). For type 5 the line changes ends together with
// its style, so slots 4 and 5 go from 0 and 4 to 4 and 0.
TEST_F(SourcePlacement, RotatingTurnsTheSingleLineOfTypeFiveAndOnlyTheFlagOfTheOthers) {
    for (int32_t type : {4, 5, 6}) {
        makeGrid(6, 6);
        ASSERT_EQ(placeTransformer(type, 1, 1, 1, 0, 4).result, 0);
        const LadIndexCell before = cellAt(1, 0, 2);
        ROTATEXFMR(1, 0, 2);
        LadIndexCell turned = cellAt(1, 0, 2);
        EXPECT_EQ(transformer(1).rotated, 1);
        EXPECT_EQ(turned.rotation, 1);
        if (type == 5) {
            EXPECT_EQ(turned.leftTopLine & 1, 1);
            EXPECT_EQ(turned.rightBottomLine & 1, 0);
            EXPECT_EQ(turned.wireStyles[4], before.wireStyles[5]);
            EXPECT_EQ(turned.wireStyles[5], before.wireStyles[4]);
        } else {
            // The rotation is put back in the copy so that the byte comparison covers the rest of
            // the cell and shows that nothing else changed.
            turned.rotation = before.rotation;
            EXPECT_EQ(std::memcmp(&turned, &before, sizeof turned), 0) << type;
        }
        // A second turn must restore the cell exactly, so rotating twice is the same as not
        // rotating.
        ROTATEXFMR(1, 0, 2);
        const LadIndexCell back = cellAt(1, 0, 2);
        EXPECT_EQ(transformer(1).rotated, 0);
        EXPECT_EQ(std::memcmp(&back, &before, sizeof back), 0) << type;
    }
    ROTATEXFMR(1, 0, 1);  // an end cell is no transformer's middle cell
    EXPECT_EQ(transformer(1).rotated, 0);
}

// Kind 1 becomes 3 and then 1 again; the second argument is the kind the supply has, the third the
// kind it gets. The new terminal takes over wire style 6 from the supply. On the way back all
// three entries, the unplaced one included, get pointsInSet 2.
TEST_F(SourcePlacement, ConvertingPlacesOrRemovesTheThirdTerminal) {
    ASSERT_EQ(placeSupply(1, 1, 1, 6).result, 0);
    CONVERTPOWERPOINTTYPE(1, 1, 3);
    EXPECT_TRUE(messages.requests().empty());
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(entry(k).kind, 3);
        EXPECT_EQ(entry(k).pointsInSet, 3);
        EXPECT_EQ(entry(k).colorIndex, 9);
    }
    EXPECT_EQ(entry(3).placed, 1);
    EXPECT_EQ(cellOf(entry(3)), (Cell{1, 0, 3})) << "the next empty cell right of terminal 2";
    const LadIndexCell third = cellAt(1, 0, 3);
    EXPECT_EQ(third.symbolPointer, 1);
    EXPECT_EQ(third.wireStyles[4], 6);
    EXPECT_EQ(third.rightBottomLine & 1, 1);

    CONVERTPOWERPOINTTYPE(1, 3, 1);
    EXPECT_EQ(entry(3).placed, 0);
    EXPECT_EQ(cellOf(entry(3)), (Cell{0, 0, 0}));
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 0, 3), 0);
    EXPECT_EQ(entry(1).colorIndex, 12);
    EXPECT_EQ(entry(2).colorIndex, 11);
    EXPECT_EQ(entry(3).colorIndex, 9) << "the removed terminal keeps its colour";
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(entry(k).pointsInSet, 2);
}

TEST_F(SourcePlacement, ConvertingWithoutAFreeCellShowsTheMessageAndKeepsTheKind) {
    // Null output pointers are accepted, and the placement still returns 0.
    ASSERT_EQ(SETPOWERPOINTS(1, 1, 1, 1, nullptr, 0, 1, nullptr, nullptr), 0);
    fillGrid();
    // Placing has already set the modified flag, so it is cleared here; the 1 read at the end
    // therefore comes from the refused conversion.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    CONVERTPOWERPOINTTYPE(1, 1, 3);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_NE(messages.requests()[0].text.find("An empty cell is needed"), std::string::npos);
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(entry(k).kind, 1);
        EXPECT_EQ(entry(k).colorIndex, k == 2 ? 11 : 12);
    }
    EXPECT_EQ(entry(3).placed, 0);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

// Three supplies fill entries 1 to 9 with display ids 1 to 3. After set 2 goes, entries 7 to 9
// move to 4 to 6 and their set and entry numbers are lowered in both passes, but display id 3
// becomes 2 only when renumbering is asked for.
TEST_F(SourcePlacement, DeletingASetMovesTheLaterSetsDown) {
    for (bool renumber : {true, false}) {
        makeGrid(6, 6);
        for (int32_t rung = 1; rung <= 3; ++rung) ASSERT_EQ(placeSupply(3, rung, 1).result, 0);
        DELETEPOWERPOINTSET(2, renumber ? 1 : 0);
        EXPECT_EQ(GETUBPOWERPOINT(), 6);
        EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 0, 1), 0) << "the deleted supply's cells are erased";
        for (int32_t k = 4; k <= 6; ++k) {
            const PowerPoint point = entry(k);
            EXPECT_EQ(point.setNumber, 2);
            EXPECT_EQ(point.entryNumber, k);
            EXPECT_EQ(point.displayId, renumber ? 2 : 3) << renumber;
            // Entries 4 to 6 still name columns 1 to 3 of rung 3: only the table moves, not the
            // cells on the grid.
            EXPECT_EQ(cellOf(point), (Cell{3, 0, k - 3}));
        }
        EXPECT_EQ(entry(1).displayId, 1);
    }
}

// Whatever stands ahead fills entries 1 to 3, so the later transformer starts at entry 4 and must
// come down to 1. Otherwise its record would point past the three entries that remain.
TEST_F(SourcePlacement, DeletingASourceAheadOfATransformerLowersItsSecondaries) {
    enum class Ahead { Supply, Transformer };
    for (Ahead ahead : {Ahead::Supply, Ahead::Transformer}) {
        makeGrid(6, 6);
        ASSERT_EQ(ahead == Ahead::Supply ? placeSupply(3).result : placeTransformer(6, 1).result, 0);
        ASSERT_EQ(placeTransformer(5, 1, 3, 1).result, 0);
        // The later transformer is number 1 behind a supply but number 2 behind another
        // transformer, so its number is read from the table.
        const int32_t later = GETUBXFMR();
        ASSERT_EQ(transformer(later).firstSecondary, 4);
        if (ahead == Ahead::Supply) {
            DELETEPOWERPOINTSET(1, 1);
        } else {
            XfmrShort deleted{};
            // The transformer is found by its middle cell, column 2 of the vertical run, and the
            // record receives what was deleted.
            DELETEXFMR(1, 0, 2, &deleted);
            EXPECT_EQ(deleted.type, 6);
            EXPECT_EQ(deleted.firstSecondary, 1);
            EXPECT_EQ(GETUBXFMR(), 1);
            for (int32_t column = 1; column <= 3; ++column) EXPECT_EQ(GETLADINDEXSYMBOLPTR(1, 0, column), 0);
        }
        EXPECT_EQ(transformer(GETUBXFMR()).firstSecondary, 1);
        EXPECT_EQ(transformer(GETUBXFMR()).type, 5);
        for (int32_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(entry(k).kind, 5);
            EXPECT_EQ(entry(k).transformerIndex, 1);
            EXPECT_EQ(entry(k).setNumber, 1);
        }
        EXPECT_EQ(GETLADINDEXSYMBOLPTR(3, 0, 2), 3) << "the later transformer keeps its cells";
    }
}

TEST_F(SourcePlacement, DeletingAtACellWithoutATransformerChangesNothing) {
    ASSERT_EQ(placeTransformer(4, 0).result, 0);
    XfmrShort untouched{};
    untouched.type = 99;
    // With orientation 0 the middle cell is (2, 1, 1), so (1, 1, 1) is only an end cell and
    // matches no transformer. The 99 shows that the output record is not written either.
    DELETEXFMR(1, 1, 1, &untouched);
    EXPECT_EQ(untouched.type, 99);
    EXPECT_EQ(GETUBXFMR(), 1);
    EXPECT_EQ(GETUBPOWERPOINT(), 3);
}

} // namespace
