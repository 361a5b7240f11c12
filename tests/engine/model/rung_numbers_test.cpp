// Rung numbers and contact cross-references through their exports: counting
// runs of rung-number symbols, the coil search, the lists and their areas.

#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using flow_testing::cellRecord;

constexpr int32_t kRungNumber = 7;
constexpr int32_t kContactLocation = 8;
constexpr int32_t kCoil = 9;
constexpr int32_t kNcContact = 10;
constexpr int32_t kNoContact = 11;

// Has to run before any put, since it makes the diagram the cells go into. The display and symbol
// sizes stored here are the ones symbolLeft reads back.
void makeNumberedDiagram(int16_t rungs, int16_t columns) {
    flow_testing::makeDiagram(rungs, columns);
    // Sized to the highest symbol index in use, 11; a symbol constant above kNoContact needs a
    // larger array.
    SIZELADSYMBOLARRAY(kNoContact, 1);
    flow_testing::defineSymbol(kRungNumber, 12, 25);
    flow_testing::defineSymbol(kContactLocation, 13, 26);
    flow_testing::defineSymbol(kCoil, 7, 7);
    flow_testing::defineSymbol(kNcContact, 10, 23);
    flow_testing::defineSymbol(kNoContact, 10, 24);
    DisplayStructure display{};
    display.cellWidth = 40;
    display.cellHeight = 30;
    display.leftMargin = 10;
    display.upperMargin = 5;
    SETDLLDISPLAYSTRUCTURE(&display, 0);
    // The leading 20 is the symbol width that the area test adds to the left edge of the last cell
    // in a run.
    const SymbolSizeStructure sizes{20, 10, 10, 0};
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
}

// Property 1 is a rung-number symbol's start value and a contact-location
// symbol's list index.
void put(int32_t rung, int32_t side, int32_t column, int32_t symbol, float property1 = 0.0f) {
    // The whole cell is written, so a second put at the same place drops the assignment pointer
    // that assignChildren stored. A coil is therefore put first and given its children afterwards.
    LadIndexCell cell = cellRecord({.rung = rung, .side = side, .column = column, .symbolPointer = symbol});
    cell.property1 = property1;
    SETLADINDEX(rung, side, column, &cell);
}

LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    return cell;
}

// Coil `coil` (its cell already placed) becomes parent p of the child cells.
void assignChildren(int32_t parent, const LadAssignment& coil, const std::vector<LadAssignment>& children) {
    // Children are stored from entry 1 on at every call, so a later call overwrites those of an
    // earlier parent. The test with four lists can call this repeatedly because its coils all have
    // the same single child.
    SIZELADASSIGNMENTARRAY(static_cast<int32_t>(children.size()), 0);
    // Sized to this parent's own number, so parents are assigned in ascending order, and the
    // entries of earlier parents have to survive the sizing.
    SIZELADASSIGNMENTPTRSARRAY(parent, 1);
    for (size_t n = 0; n < children.size(); ++n) SETLADASSIGNMENTSTRUCTURE(static_cast<int32_t>(n) + 1, &children[n]);
    SETLADASSIGNMENTPTRSSTART(parent, 1);
    SETLADASSIGNMENTPTRSEND(parent, static_cast<int32_t>(children.size()));
    // Reading the cell first keeps the coil symbol that put stored in it.
    LadIndexCell cell = cellAt(coil.rung, coil.side, coil.column);
    cell.assignmentPointer = parent;
    SETLADINDEX(coil.rung, coil.side, coil.column, &cell);
}

LadAssignment at(int32_t rung, int32_t side, int32_t column) {
    LadAssignment child{};
    child.rung = rung;
    child.side = side;
    child.column = column;
    return child;
}

// The numbers come before the lists, because a list prints what the rung-number symbols show: a
// symbol with start value 0 on rung 5 has to be counted as 5 first.
void generate() {
    SETRUNGUSAGEARRAY(0, 0);
    GENERATERUNGNUMBERS();
    GENERATECONTACTLOCATIONS();
}

std::string listText(int32_t n) {
    // The text may fill no more than the length reported for it. A list that does not exist has
    // length 0 and gives an empty string.
    std::string buffer(static_cast<size_t>(GETCONTACTLOCATIONTEXTLENGTH(n)), ' ');
    GETCONTACTLOCATIONTEXT(n, buffer.data());
    return buffer;
}

ContactLocationRect listArea(int32_t n) {
    ContactLocationRect area{-1, -1, -1, -1};
    GETCONTACTLOCATIONDISPLAYRECT(n, &area);
    return area;
}

// The left edge comes from the engine with the stored settings, so an expected width stays right
// when the display values above change.
int32_t symbolLeft(int32_t column, int32_t side) {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    return GETSYMBOLLC(&display, &sizes, column, side);
}

struct RunCase {
    const char* name;
    std::vector<float> startValues;  // rungs 1..4; a negative value: no symbol
    // Compared with property 2 of the four cells; an empty cell is expected to hold 0.
    std::vector<float> shown;
};

// A start value of 0 means none: the symbol then goes on from the one above, or takes its own rung
// if there is none. In the broken run, 10 on rung 2 is not carried over the empty rung 3, so rung
// 4 shows 4. A start of 2.5 is shown as it is but counts as 2, so the next rungs show 3 and 4.
TEST(RungNumbers, HorizontalSymbolsCountDownTheirColumn) {
    const RunCase cases[] = {
        {"own rungs", {0, 0, 0, 0}, {1, 2, 3, 4}},
        {"start value on rung 2", {0, 10, 0, 0}, {1, 10, 11, 12}},
        {"empty cell breaks the run", {0, 10, -1, 0}, {1, 10, 0, 4}},
        {"start value kept unrounded, counted rounded", {0, 2.5f, 0, 0}, {1, 2.5f, 3, 4}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeNumberedDiagram(4, 3);
        for (int32_t rung = 1; rung <= 4; ++rung) {
            const float start = c.startValues[static_cast<size_t>(rung - 1)];
            if (start >= 0) put(rung, 1, 1, kRungNumber, start);
        }
        // A cell with symbol pointer -1 in another column must not disturb the count in column 1.
        put(4, 1, 3, -1);
        generate();
        for (int32_t rung = 1; rung <= 4; ++rung) {
            EXPECT_FLOAT_EQ(cellAt(rung, 1, 1).property2, c.shown[static_cast<size_t>(rung - 1)]) << "rung " << rung;
        }
    }
}

// A vertical symbol without a start value takes its column where a horizontal one takes its rung:
// the first on rung 2 shows 2 and the lone one on rung 3 shows 5.
TEST(RungNumbers, VerticalSymbolsCountAlongTheirRung) {
    makeNumberedDiagram(3, 5);
    put(2, 0, 2, kRungNumber);
    put(2, 0, 3, kRungNumber, 20.5f);  // halves round to even: the count goes on from 20
    put(2, 0, 4, kRungNumber);
    put(3, 0, 5, kRungNumber);
    generate();
    EXPECT_FLOAT_EQ(cellAt(2, 0, 2).property2, 2);
    EXPECT_FLOAT_EQ(cellAt(2, 0, 3).property2, 20.5f);
    EXPECT_FLOAT_EQ(cellAt(2, 0, 4).property2, 21);
    EXPECT_FLOAT_EQ(cellAt(3, 0, 5).property2, 5);
}

// Both searches return a position, not a shown number: the column when going left on side 1, the
// rung when going up on side 0, and 0 when nothing is found. The rung-number search includes the
// starting cell, as 5, 1, 2 finds its own column 2. From 1, 0, 7 it finds nothing, because the
// symbol in that column lies below, on rung 2.
TEST(RungNumbers, SearchesLeftAndUp) {
    makeNumberedDiagram(6, 8);
    put(2, 1, 1, kCoil);
    put(2, 1, 3, kContactLocation);  // an empty cell between: finds the coil
    put(3, 1, 1, kCoil);
    put(3, 1, 2, kNoContact);
    put(3, 1, 4, kContactLocation);  // another symbol between: passed over
    put(3, 1, 6, kContactLocation);  // the one at 4 stops the search
    put(1, 0, 4, kCoil);
    put(4, 0, 4, kContactLocation);
    put(5, 1, 2, kRungNumber);
    put(2, 0, 7, kRungNumber);
    generate();
    const struct {
        int32_t rung, side, column;
        int32_t coil, rungNumber;
    } cases[] = {
        {2, 1, 3, 1, 0}, {3, 1, 4, 1, 0}, {3, 1, 6, 0, 0}, {4, 0, 4, 1, 0},
        {5, 1, 2, 0, 2}, {5, 1, 7, 0, 2}, {5, 0, 7, 0, 2}, {1, 0, 7, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.rung << "," << c.side << "," << c.column);
        EXPECT_EQ(GETCOILCOLONLEFTORTOP(c.rung, c.side, c.column), c.coil);
        EXPECT_EQ(GETRUNGNUMBERTOLEFTORTOP(c.rung, c.side, c.column), c.rungNumber);
    }
}

// Each contact takes six characters, in the order of the children: an underscore for kNcContact or
// a space for kNoContact, then the number, left-aligned in five. Rung 7 has no rung-number symbol,
// so the rung itself is printed.
TEST(ContactLocations, ListTheRungsOfTheCoilsContacts) {
    makeNumberedDiagram(12, 6);
    put(1, 1, 2, kCoil);
    put(1, 1, 4, kContactLocation);
    put(5, 1, 1, kRungNumber);
    put(12, 1, 1, kRungNumber);
    put(5, 1, 3, kNoContact);
    put(12, 1, 4, kNcContact);
    put(7, 1, 3, kNoContact);  // no rung-number symbol on its rung
    // Parent 3 still gets list 1, since lists are numbered by the contact-location symbols found
    // and not by parent.
    assignChildren(3, at(1, 1, 2), {at(5, 1, 3), at(12, 1, 4), at(7, 1, 3)});
    generate();
    EXPECT_EQ(listText(1), " 5    _12    7    ");
    EXPECT_FLOAT_EQ(cellAt(1, 1, 4).property1, 1);
    EXPECT_EQ(GETCONTACTLOCATIONTEXTLENGTH(2), 0) << "one list only";
}

// Only the first symbol of the run, in column 3, gets the list's number; the next one gets 0. The
// area reaches from the left edge of column 3 to the right edge of the symbol in column 5.
TEST(ContactLocations, ARunOfSymbolsSharesOneListAcrossItsCells) {
    makeNumberedDiagram(4, 8);
    put(2, 1, 1, kCoil);
    for (int32_t column = 3; column <= 5; ++column) put(2, 1, column, kContactLocation);
    put(4, 1, 2, kNcContact);
    assignChildren(1, at(2, 1, 1), {at(4, 1, 2)});
    generate();
    EXPECT_EQ(listText(1), "_4    ");
    EXPECT_EQ(GETCONTACTLOCATIONTEXTLENGTH(2), 0);
    EXPECT_FLOAT_EQ(cellAt(2, 1, 3).property1, 1);
    EXPECT_FLOAT_EQ(cellAt(2, 1, 4).property1, 0);
    const ContactLocationRect area = listArea(1);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.right, symbolLeft(5, 1) + 20 - symbolLeft(3, 1) + 1) << "three cells wide";
    EXPECT_EQ(area.bottom, 21);
}

// The contacts are on side 1, but because the list is vertical each is named by its column. The
// symbol above column 4 shows 40, which gives _40, and column 5 has none and gives 5.
TEST(ContactLocations, VerticalListsGoByColumn) {
    makeNumberedDiagram(8, 6);
    put(2, 0, 3, kCoil);
    put(4, 0, 3, kContactLocation);
    put(1, 0, 4, kRungNumber, 40);
    put(6, 1, 4, kNcContact);
    put(7, 1, 5, kNoContact);  // no rung-number symbol above it
    assignChildren(2, at(2, 0, 3), {at(6, 1, 4), at(7, 1, 5)});
    generate();
    EXPECT_EQ(listText(1), "_40    5    ");
    const ContactLocationRect area = listArea(1);
    EXPECT_EQ(area.right, 20 + 11);
    EXPECT_EQ(area.bottom, 21);
}

// Horizontal lists are numbered rung by rung, then vertical ones column by
// column, whatever the columns of the horizontal ones and the rungs of the
// vertical ones.
TEST(ContactLocations, ListsAreNumberedHorizontalOnesFirstInLineOrder) {
    makeNumberedDiagram(8, 8);
    const LadAssignment coils[] = {at(2, 1, 4), at(5, 1, 1), at(1, 0, 2), at(1, 0, 4)};
    const LadAssignment lists[] = {at(2, 1, 6), at(5, 1, 2), at(6, 0, 2), at(3, 0, 4)};
    // One contact serves all four coils. Its rung 8 appears in the horizontal lists and its column
    // 3 in the vertical ones.
    put(8, 1, 3, kNoContact);
    for (int32_t n = 0; n < 4; ++n) {
        put(coils[n].rung, coils[n].side, coils[n].column, kCoil);
        put(lists[n].rung, lists[n].side, lists[n].column, kContactLocation);
        assignChildren(n + 1, coils[n], {at(8, 1, 3)});
    }
    generate();
    for (int32_t n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(cellAt(lists[n].rung, lists[n].side, lists[n].column).property1, static_cast<float>(n + 1));
        EXPECT_EQ(listText(n + 1), n < 2 ? " 8    " : " 3    ") << "a vertical list names the column";
    }
    EXPECT_EQ(GETCONTACTLOCATIONTEXTLENGTH(5), 0);
}

// 123456 has six digits and the field holds five, so five # signs stand in for it and the next
// entry still starts at the seventh character.
TEST(ContactLocations, NumbersTooLongForAFieldKeepTheFieldsInStep) {
    makeNumberedDiagram(4, 5);
    put(1, 1, 2, kCoil);
    put(1, 1, 3, kContactLocation);
    put(2, 1, 1, kRungNumber);
    put(3, 1, 1, kRungNumber, 123456);
    put(3, 1, 2, kNoContact);
    put(2, 1, 4, kNcContact);
    assignChildren(1, at(1, 1, 2), {at(3, 1, 2), at(2, 1, 4)});
    generate();
    EXPECT_EQ(listText(1), " #####_2    ");
}

TEST(ContactLocations, SymbolsWithoutAListAndIndexesOutsideTheTable) {
    makeNumberedDiagram(4, 6);
    put(1, 1, 1, kCoil);
    // The 7 is a marker that would be overwritten if the symbol were given a list.
    put(1, 1, 2, kContactLocation, 7);   // a coil without children
    put(2, 1, 3, kContactLocation, 7);   // no coil before it
    generate();
    EXPECT_FLOAT_EQ(cellAt(1, 1, 2).property1, 7) << "left as it was";
    EXPECT_FLOAT_EQ(cellAt(2, 1, 3).property1, 7);
    // No list was made here, so even index 1 is outside, as are values below 1 and one far above.
    for (int32_t n : {-1, 0, 1, 40000}) {
        EXPECT_EQ(GETCONTACTLOCATIONTEXTLENGTH(n), 0);
        std::string buffer = "  ";
        GETCONTACTLOCATIONTEXT(n, buffer.data());
        EXPECT_EQ(buffer, "  ") << "nothing copied";
        const ContactLocationRect area = listArea(n);
        EXPECT_EQ(area.left | area.top | area.right | area.bottom, 0);
    }
    // Starts at 1 to show that the area is cleared even when the call returns 0.
    ContactLocationRect area{1, 1, 1, 1};
    EXPECT_EQ(CALCCONTACTLOCATIONDISPLAYRECT(3, 1, 3, &area), 0);
    EXPECT_EQ(area.left | area.top | area.right | area.bottom, 0) << "no contact-location symbol there";
}

} // namespace
