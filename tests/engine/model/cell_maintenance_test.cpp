// Cell maintenance: the line-short bits where stubs and lines meet, the
// saved half of a line code, erasing and moving cells, deleting one text of
// a cell (the cell's index is cleared, the entry leaves its table and every
// cell's index into that table above it is lowered), and removing
// highlighted multi-cell symbols with their objects.

#include "engine/model/cell_maintenance.h"
#include "engine/state/ladder_index.h"
#include "engine/state/text_object_tables.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace tr10::model;
using namespace tr10::state;

// Description, left/top and right/bottom terminal-id indexes of one cell.
using TextIndexes = std::array<int32_t, 3>;

// A cell's address, in the argument order of the ladder-index accessors. The grid fixtures below
// use side 0 for vertical cells and side 1 for horizontal ones.
struct CellAt {
    int32_t rung;
    int32_t side;
    int32_t column;
};

// The other two cells lie in another rung and beside the target in its own rung, so renumbering
// has to reach past the cell whose text goes.
constexpr CellAt kTarget{1, 1, 1};
constexpr CellAt kOthers[] = {{2, 0, 3}, {1, 1, 2}};

// Writes just the three text indexes through their setters; symbol pointer, wire indexes and the
// like have to be set separately by a test that needs them.
void putIndexes(const CellAt& at, const TextIndexes& indexes) {
    SETLADINDEXDESCRIPTIONPTR(at.rung, at.side, at.column, indexes[0]);
    SETLADINDEXLTTERMINALPTR(at.rung, at.side, at.column, indexes[1]);
    SETLADINDEXRBTERMINALPTR(at.rung, at.side, at.column, indexes[2]);
}

// Returns the indexes in the order putIndexes takes them, so one comparison covers all three and a
// failure shows them together.
TextIndexes indexesAt(const CellAt& at) {
    return {GETLADINDEXDESCRIPTIONPTR(at.rung, at.side, at.column),
            GETLADINDEXLTTERMINALPTR(at.rung, at.side, at.column),
            GETLADINDEXRBTERMINALPTR(at.rung, at.side, at.column)};
}

struct DeleteCase {
    const char* name;
    TextIndexes target;
    // Selects the text to delete: 2 is the description, 3 the left/top terminal id, 4 the
    // right/bottom one. 5, the wire number, leaves these fields and both tables alone.
    int32_t part;
    TextIndexes targetAfter;
    std::array<TextIndexes, 2> othersAfter;  // before: {4, 3, 1} and {5, 1, 4}
    int32_t descriptionsAfter;              // upper bounds; 5 of each before
    int32_t terminalIdsAfter;
};

// Both terminal ids share one table. Deleting right/bottom id 1 therefore also lowers the target's
// own left/top index from 3 to 2, while another cell's index 1 stays, because only indexes above
// the deleted one move. An index of 9 in a table of 5 is cleared without removing an entry, and -1
// and 0 stay as they are.
const DeleteCase kCases[] = {
    {"description 3 of 5", {3, 0, 0}, 2, {0, 0, 0}, {{{3, 3, 1}, {4, 1, 4}}}, 4, 5},
    {"left/top terminal id 2", {0, 2, 0}, 3, {0, 0, 0}, {{{4, 2, 1}, {5, 1, 3}}}, 5, 4},
    {"right/bottom terminal id 1", {0, 3, 1}, 4, {0, 2, 0}, {{{4, 2, 1}, {5, 1, 3}}}, 5, 4},
    {"no text box", {-1, -1, -1}, 2, {-1, -1, -1}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
    {"no text yet", {0, 0, 0}, 3, {0, 0, 0}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
    {"index beyond the table", {9, 0, 0}, 2, {0, 0, 0}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
    {"wire-number part", {3, 3, 3}, 5, {3, 3, 3}, {{{4, 3, 1}, {5, 1, 4}}}, 5, 5},
};

TEST(CellMaintenance, DeletingOneCellText) {
    for (const DeleteCase& c : kCases) {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        SIZELADINDEXARRAY(3, 3);
        // Both tables are sized again for each case, since the case before may have left one of
        // them with 4 entries.
        SIZEDESCRIPTIONTEXTARRAY(5);
        SIZETERMINALIDTEXTARRAY(5);
        putIndexes(kTarget, c.target);
        putIndexes(kOthers[0], {4, 3, 1});
        putIndexes(kOthers[1], {5, 1, 4});
        // Calls the model function on the engine's own index and texts, so the exported getters
        // below read the result from the same state.
        deleteSymbolTextInArray(ladderIndex(), textObjects().texts, kTarget.rung, kTarget.side,
                                kTarget.column, c.part);
        EXPECT_EQ(indexesAt(kTarget), c.targetAfter) << c.name;
        EXPECT_EQ(indexesAt(kOthers[0]), c.othersAfter[0]) << c.name;
        EXPECT_EQ(indexesAt(kOthers[1]), c.othersAfter[1]) << c.name;
        EXPECT_EQ(GETUBDESCRIPTIONTEXT(), c.descriptionsAfter) << c.name;
        EXPECT_EQ(GETUBTERMINALIDTEXT(), c.terminalIdsAfter) << c.name;
    }
}

TEST(CellMaintenance, DeletingAllCellTextKeepsTheTablesConsistent) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    SIZELADINDEXARRAY(3, 3);
    // Index 0 appends, so D1 and D2 become descriptions 1 and 2, and T1 to T3 become terminal ids
    // 1 to 3.
    for (const char* text : {"D1", "D2"}) EDITELEMENTINDESCRIPTIONTEXTARRAY(0, text);
    for (const char* text : {"T1", "T2", "T3"}) EDITELEMENTINTERMINALIDTEXTARRAY(0, text);
    // The two terminal ids are neighbours on purpose. Once T1 is gone, T2 has moved to index 1, so
    // the second deletion must use the lowered index; the old value 2 would remove T3 instead.
    putIndexes(kTarget, {1, 1, 2});
    putIndexes(kOthers[0], {2, 3, 3});
    deleteAllCellText(ladderIndex(), textObjects().texts, kTarget.rung, kTarget.side, kTarget.column);
    EXPECT_EQ(indexesAt(kTarget), (TextIndexes{0, 0, 0}));
    // The description goes from 2 to 1 with one deletion below it, and the terminal ids from 3
    // over 2 to 1 with two.
    EXPECT_EQ(indexesAt(kOthers[0]), (TextIndexes{1, 1, 1}));
    // The getters write into the caller's buffer, so the string is given the texts' length of two
    // characters beforehand.
    std::string text(2, ' ');
    GETTERMINALIDTEXT(1, text.data());
    EXPECT_EQ(text, "T3");
    GETDESCRIPTIONTEXT(1, text.data());
    EXPECT_EQ(text, "D2");
}

// The fields of a -4 cell that look like terminal-id and wire indexes hold other values, so
// lowering them would break the cell's link to its symbol. An ordinary cell with similar values
// serves as the control.
TEST(CellMaintenance, RenumberingSkipsTheFlowReferenceOfMultiCellSymbolCells) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    SIZELADINDEXARRAY(3, 3);
    SIZEDESCRIPTIONTEXTARRAY(5);
    SIZETERMINALIDTEXTARRAY(5);
    SIZEWIREIDTEXTARRAY(5);
    const CellAt block{2, 1, 2};
    putIndexes(block, {4, 3, 1});  // a -4 cell: terminal ids hold rung offset 3, side 1
    SETLADINDEXSYMBOLPTR(block.rung, block.side, block.column, -4);
    SETLADINDEXLTWIREPTR(block.rung, block.side, block.column, 4);
    SETLADINDEXRBWIREPTR(block.rung, block.side, block.column, 5);
    // The control cell has the same description and wire indexes as the block, but no -4 symbol
    // pointer, so its fields are true table indexes and must be lowered.
    putIndexes(kOthers[0], {4, 3, 4});
    SETLADINDEXLTWIREPTR(kOthers[0].rung, kOthers[0].side, kOthers[0].column, 4);
    SETLADINDEXRBWIREPTR(kOthers[0].rung, kOthers[0].side, kOthers[0].column, 5);
    putIndexes(kTarget, {2, 2, 0});

    // Removes terminal id 2 and then description 2. The control's 3 and 4 become 2 and 3, the
    // block's 3 stays although it is above 2, and both descriptions go from 4 to 3.
    DELETESYMBOLTEXTINARRAY(kTarget.rung, kTarget.side, kTarget.column, 3);
    DELETESYMBOLTEXTINARRAY(kTarget.rung, kTarget.side, kTarget.column, 2);
    EXPECT_EQ(indexesAt(block), (TextIndexes{3, 3, 1})) << "only the description follows";
    EXPECT_EQ(indexesAt(kOthers[0]), (TextIndexes{3, 2, 3}));
    // Renumbers the wire indexes as if wire id 4 had been removed. The control keeps its 4, which
    // is not above the deleted index, and its 5 becomes 4; the block keeps both.
    UPDATEWIREIDPTRSAFTERDELETE(4);
    EXPECT_EQ(GETLADINDEXLTWIREPTR(block.rung, block.side, block.column), 4);
    EXPECT_EQ(GETLADINDEXRBWIREPTR(block.rung, block.side, block.column), 5);
    EXPECT_EQ(GETLADINDEXLTWIREPTR(kOthers[0].rung, kOthers[0].side, kOthers[0].column), 4);
    EXPECT_EQ(GETLADINDEXRBWIREPTR(kOthers[0].rung, kOthers[0].side, kOthers[0].column), 4);

    // A -4 cell's own terminal-id fields are no texts to delete.
    DELETEALLCELLTEXT(block.rung, block.side, block.column);
    // The description is removed, but 3 and 1 stay, since clearing them would lose the rung offset
    // and the side.
    EXPECT_EQ(indexesAt(block), (TextIndexes{0, 3, 1}));
    // Of the 5 terminal ids one went with the target's text above; deleting the block's texts took
    // none.
    EXPECT_EQ(GETUBTERMINALIDTEXT(), 4);
}

// ---- Line-short bits ------------------------------------------------------------

class LineShortBits : public ::testing::Test {
protected:
    // A grid of 4 x 4 in a ladder index one rung and column larger, so that
    // cells beyond the grid exist and can hold stubs no one may look at.
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        SIZELADINDEXARRAY(5, 5);
        // The grid limit comes from this structure and not from the size of the ladder index,
        // which is what lets the two differ here.
        const DiagramSize size{4, 4};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
    }

    // Reads the cell first so that its other fields survive. The line codes are written too, so
    // leaving out the last two arguments sets both to 0.
    static void put(const CellAt& at, uint8_t stubs, uint8_t leftTop = 0, uint8_t rightBottom = 0) {
        LadIndexCell cell{};
        GETLADINDEX(at.rung, at.side, at.column, &cell);
        cell.lineShortBits = stubs;
        cell.leftTopLine = leftTop;
        cell.rightBottomLine = rightBottom;
        SETLADINDEX(at.rung, at.side, at.column, &cell);
    }

    // Stub byte, left/top and right/bottom line codes.
    static std::array<int32_t, 3> bits(const CellAt& at) {
        LadIndexCell cell{};
        GETLADINDEX(at.rung, at.side, at.column, &cell);
        return {cell.lineShortBits, cell.leftTopLine, cell.rightBottomLine};
    }
};

// Stub n is bit n of the stub byte, with n even, and the bit above it marks the stub as shortened.
// Stub 0 turns 0x01 into 0x03 and stub 2 turns 0x04 into 0x0C. One procedure updates the cell and
// the other its partners, so a change to a cell needs both calls.
TEST_F(LineShortBits, AStubMeetingItsPartnerIsShortenedOnBothSides) {
    const CellAt horizontal{2, 1, 2}, below{3, 0, 2};
    put(horizontal, 0x01, 0x01, 0x01);
    put(below, 0x04, 0x01, 0x01);
    SETSYMBOLLINESHORTBITS(horizontal.rung, horizontal.side, horizontal.column);
    EXPECT_EQ(bits(horizontal), (std::array<int32_t, 3>{0x03, 0x01, 0x01}));
    EXPECT_EQ(bits(below), (std::array<int32_t, 3>{0x04, 0x01, 0x01})) << "the partner is not touched";
    SETADJOININGSYMBOLLINESHORTBITS(horizontal.rung, horizontal.side, horizontal.column);
    EXPECT_EQ(bits(below), (std::array<int32_t, 3>{0x0C, 0x01, 0x01}));
    EXPECT_EQ(bits(horizontal), (std::array<int32_t, 3>{0x03, 0x01, 0x01})) << "the cell itself is not touched";
}

TEST_F(LineShortBits, WithoutItsOwnStubTheCellsLineIsShortened) {
    const CellAt horizontal{2, 1, 2}, above{2, 0, 2};
    put(horizontal, 0x00, 0x01, 0x01);
    // 0x40 is stub 6 of the vertical cell, the partner of the horizontal cell's missing stub 2.
    // That stub belongs to the left/top end, so the left/top line code gets the shortened bit 0x08
    // and goes from 0x01 to 0x09.
    put(above, 0x40);
    SETSYMBOLLINESHORTBITS(horizontal.rung, horizontal.side, horizontal.column);
    EXPECT_EQ(bits(horizontal), (std::array<int32_t, 3>{0x00, 0x09, 0x01}));
    // On the right/bottom end: stub 4 of the vertical cell right of it, (2, 0, 3).
    put({2, 0, 3}, 0x10);
    SETSYMBOLLINESHORTBITS(horizontal.rung, horizontal.side, horizontal.column);
    // The left/top code keeps the 0x09 of the first call, as its partner is still there, and now
    // the right/bottom code gets the same bit.
    EXPECT_EQ(bits(horizontal), (std::array<int32_t, 3>{0x00, 0x09, 0x09}));
}

TEST_F(LineShortBits, EveryPartnerOfBothKindsOfCell) {
    struct PartnerCase {
        CellAt cell;
        int32_t stub;
        CellAt partner;
        int32_t partnerStub;
    };
    // A vertical cell (r, 0, c) meets (r-1, 1, c-1), (r-1, 1, c), (r, 1, c-1) and (r, 1, c) with
    // stubs 0, 2, 4 and 6. The last four rows are the horizontal view, and the relation works both
    // ways: stub 6 of (2, 0, 2) and stub 2 of (2, 1, 2) name each other.
    const PartnerCase cases[] = {
        {{2, 0, 2}, 0, {1, 1, 1}, 4}, {{2, 0, 2}, 2, {1, 1, 2}, 0}, {{2, 0, 2}, 4, {2, 1, 1}, 6},
        {{2, 0, 2}, 6, {2, 1, 2}, 2}, {{2, 1, 2}, 0, {3, 0, 2}, 2}, {{2, 1, 2}, 2, {2, 0, 2}, 6},
        {{2, 1, 2}, 4, {3, 0, 3}, 0}, {{2, 1, 2}, 6, {2, 0, 3}, 4},
    };
    for (const PartnerCase& c : cases) {
        SIZELADINDEXARRAY(5, 5);
        put(c.cell, static_cast<uint8_t>(1u << c.stub));
        put(c.partner, static_cast<uint8_t>(1u << c.partnerStub));
        SETSYMBOLLINESHORTBITS(c.cell.rung, c.cell.side, c.cell.column);
        // The factor 3 covers a stub bit and the shortened bit above it, so stub 4 gives 0x30 and
        // stub 6 gives 0xC0.
        EXPECT_EQ(bits(c.cell)[0], 3 << c.stub) << "stub " << c.stub << " of side " << c.cell.side;
        SETADJOININGSYMBOLLINESHORTBITS(c.cell.rung, c.cell.side, c.cell.column);
        EXPECT_EQ(bits(c.partner)[0], 3 << c.partnerStub) << "partner of stub " << c.stub;
    }
}

TEST_F(LineShortBits, NoPartnerOutsideTheGridIsLookedAt) {
    // Every stub of each cell, and every stub of every cell beyond the grid.
    for (const CellAt& beyond : {CellAt{0, 1, 0}, CellAt{0, 1, 1}, CellAt{1, 1, 0}, CellAt{5, 0, 2},
                                 CellAt{5, 0, 5}, CellAt{4, 0, 5}, CellAt{2, 0, 5}, CellAt{3, 0, 5}}) {
        // 0x55 has bits 0, 2, 4 and 6 set, which are the four stubs, with no shortened bit.
        // Whichever stub a lookup beyond the grid asked for would be found.
        put(beyond, 0x55);
    }
    // The neighbours of these cells inside the grid hold no stubs, so a changed code could only
    // come from a cell beyond the edge.
    const CellAt firstRungAndColumn{1, 0, 1}, lastRung{4, 1, 2}, lastColumn{2, 1, 4};
    for (const CellAt& cell : {firstRungAndColumn, lastRung, lastColumn}) {
        put(cell, 0x55, 0x01, 0x01);
        SETSYMBOLLINESHORTBITS(cell.rung, cell.side, cell.column);
        EXPECT_EQ(bits(cell), (std::array<int32_t, 3>{0x55, 0x01, 0x01})) << cell.rung << "," << cell.column;
        // The second pass has no stubs in the cell, which takes the other path, where a partner
        // would shorten the line code instead of the stub.
        put(cell, 0x00, 0x01, 0x01);
        SETSYMBOLLINESHORTBITS(cell.rung, cell.side, cell.column);
        EXPECT_EQ(bits(cell), (std::array<int32_t, 3>{0x00, 0x01, 0x01})) << cell.rung << "," << cell.column;
    }
    SETSYMBOLLINESHORTBITS(9, 1, 9);  // outside the table: nothing
    SETADJOININGSYMBOLLINESHORTBITS(9, 0, 9);
}

TEST_F(LineShortBits, TwiceIsOnceAndResetsClearOnlyTheShortenedBits) {
    const CellAt cell{2, 0, 2};
    put(cell, 0x55, 0x01, 0x01);
    // Three of the four partners get stubs. The fourth, (2, 1, 2), stays empty, so shortened bits
    // 0x02, 0x08 and 0x20 appear and 0x80 does not.
    for (const CellAt& partner : {CellAt{1, 1, 1}, CellAt{1, 1, 2}, CellAt{2, 1, 1}}) put(partner, 0x55);
    SETSYMBOLLINESHORTBITS(cell.rung, cell.side, cell.column);
    const std::array<int32_t, 3> once = bits(cell);
    EXPECT_EQ(once[0], 0x55 | 0x02 | 0x08 | 0x20);
    // The input now has shortened bits already, and they must neither be taken for stubs nor be
    // toggled off.
    SETSYMBOLLINESHORTBITS(cell.rung, cell.side, cell.column);
    EXPECT_EQ(bits(cell), once);

    // In the stored cell, clearing the mask 0xAA turns 0xFF into 0x55, and clearing 0x08 turns the
    // line codes 0xFF and 0x39 into 0xF7 and 0x31. The saved half in the upper four bits is left
    // as it is.
    LadIndexCellShort stored{};
    stored.lineShortBits = 0xFF;
    stored.leftTopLine = 0xFF;
    stored.rightBottomLine = 0x39;
    RESETSYMBOLLINESHORTBITS(&stored);
    EXPECT_EQ((std::array<int32_t, 3>{stored.lineShortBits, stored.leftTopLine, stored.rightBottomLine}),
              (std::array<int32_t, 3>{0x55, 0xF7, 0x31}));
    LadIndexCell exchanged{};
    // The exchanged cell has wider fields. Bit 0x100 has to survive the reset, which shows that
    // the bits are masked out without cutting the value to a byte.
    exchanged.lineShortBits = 0x1FF;
    exchanged.leftTopLine = 0x10F;
    exchanged.rightBottomLine = 0x08;
    RESETSYMBOLLINESHORTBITSLONG(&exchanged);
    EXPECT_EQ((std::array{exchanged.lineShortBits, exchanged.leftTopLine, exchanged.rightBottomLine}),
              (std::array<int32_t, 3>{0x155, 0x107, 0x00}));
    // Both resets must accept a null cell and return without touching memory.
    RESETSYMBOLLINESHORTBITS(nullptr);
    RESETSYMBOLLINESHORTBITSLONG(nullptr);
}

TEST_F(LineShortBits, SettingALineThroughTheProcedureRecomputesTheStoredCell) {
    const CellAt cell{2, 1, 2};
    put(cell, 0x00, 0x01, 0x00);
    put({2, 0, 2}, 0x40);
    uint8_t copy = 0x01;
    // The line is set in the caller's copy, while the cell named by the address is recomputed in
    // the ladder index. The copy becomes 0x15 without a shortened bit; the stored code goes from
    // 0x01 to 0x09 because of stub 6 of the vertical cell (2, 0, 2).
    SETCONNECTINGLINEPROCEDURE(&copy, 1, 0, 1, 0, cell.rung, cell.side, cell.column, 1);
    EXPECT_EQ(copy, 0x15);
    EXPECT_EQ(bits(cell), (std::array<int32_t, 3>{0x00, 0x09, 0x00}));
}

// ---- Line codes, erasing and moving ---------------------------------------------------

TEST_F(LineShortBits, ResettingALineBringsBackItsSavedHalf) {
    // Clears the flag first, so the 1 read further down can only come from the reset of the line.
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    // The upper four bits hold the saved code and the lower four the current one. The reset drops
    // the current 1, moves the saved 5 down and leaves the upper half empty.
    uint8_t line = 0x51;
    RESETCONNECTINGLINE(&line);
    EXPECT_EQ(line, 0x05);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    RESETCONNECTINGLINE(nullptr);
}

TEST_F(LineShortBits, ErasingKeepsOnlyTheSavedLineCodes) {
    LadIndexCell cell{};
    cell.symbolPointer = 9;
    cell.descriptionText = 3;
    cell.lineShortBits = 0x55;
    cell.highlight = 1;
    cell.property1 = 2.5f;
    cell.leftTopLine = 0x01;
    cell.rightBottomLine = 0x01;
    SETLADINDEX(2, 1, 2, &cell);
    // The same contents with a saved code of 3 in the left/top line go to a second cell, so the
    // two results differ in that code alone.
    cell.leftTopLine = 0x31;
    SETLADINDEX(3, 1, 2, &cell);
    ACCESSDIAGRAMMODIFIEDFLAG(0);

    ERASECELLSTRUCTURE(2, 1, 2);
    LadIndexCell erased{};
    GETLADINDEX(2, 1, 2, &erased);
    const LadIndexCell empty{};
    // Both structures start zeroed, so comparing the bytes covers every field, including those the
    // test does not name.
    EXPECT_EQ(std::memcmp(&erased, &empty, sizeof erased), 0) << "no saved half: both codes 0";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    ERASECELLSTRUCTURE(3, 1, 2);
    GETLADINDEX(3, 1, 2, &erased);
    LadIndexCell expected{};
    expected.leftTopLine = 0x03;
    EXPECT_EQ(std::memcmp(&erased, &expected, sizeof erased), 0) << "the saved code comes back";
    ERASECELLSTRUCTURE(9, 1, 9);
}

TEST_F(LineShortBits, MovingASymbolSwapsItsFlipBitsOnlyAcrossSides) {
    struct MoveCase {
        uint8_t rotation;
        CellAt to;
        uint8_t after;
    };
    // The flip bits are 0x04 and 0x08, and bit 0x01 passes through. A move from side 0 to side 1
    // exchanges a single flip bit, while a move within side 0 keeps it. With both set, 0x0D
    // becomes 0x09: 0x04 goes and 0x08 stays.
    const MoveCase cases[] = {
        {0x04, {3, 1, 3}, 0x08}, {0x04, {2, 0, 4}, 0x04}, {0x08, {3, 1, 3}, 0x04},
        {0x0D, {3, 1, 3}, 0x09}, {0x01, {3, 1, 3}, 0x01},
    };
    for (const MoveCase& c : cases) {
        SIZELADINDEXARRAY(5, 5);
        LadIndexCell cell{};
        cell.symbolPointer = 12;
        cell.rotation = c.rotation;
        cell.descriptionText = 2;
        cell.leftTopLine = 0x01;
        cell.rightBottomLine = 0x21;
        SETLADINDEX(2, 0, 2, &cell);
        // The target already has a line of its own, which the move must push into the saved half
        // instead of overwriting it.
        SETLADINDEXLTLINE(c.to.rung, c.to.side, c.to.column, 0x01);

        MOVESYMBOL(2, 0, 2, c.to.rung, c.to.side, c.to.column);

        LadIndexCell moved{};
        GETLADINDEX(c.to.rung, c.to.side, c.to.column, &moved);
        EXPECT_EQ(moved.rotation, c.after) << int{c.rotation};
        EXPECT_EQ(moved.symbolPointer, 12);
        EXPECT_EQ(moved.descriptionText, 2);
        EXPECT_EQ(moved.leftTopLine, 0x11) << "the target's own line is saved under the moved one";
        // Of the source's 0x21 only the current half, 1, travels. The target had no right/bottom
        // line to save, so its upper half stays 0.
        EXPECT_EQ(moved.rightBottomLine, 0x01);
        LadIndexCell source{};
        GETLADINDEX(2, 0, 2, &source);
        EXPECT_EQ(source.symbolPointer, 0);
        // The saved 2 of 0x21 belongs to the place and not to the symbol, so it stays behind and
        // becomes the source's current code.
        EXPECT_EQ(source.rightBottomLine, 0x02) << "the source gets its saved half back";
    }
}

TEST_F(LineShortBits, MovingRecomputesTheStubsAtBothPlaces) {
    // A horizontal cell with stub 0 moves next to a vertical cell with stub
    // 2 below its left end, away from one with stub 2 at its old place.
    put({2, 1, 1}, 0x01);
    put({3, 0, 1}, 0x0C);  // shortened by the cell that moves away
    put({3, 0, 3}, 0x04);
    // Neighbours at both places have to be recomputed. The new one goes from 0x04 to 0x0C, and the
    // old one must lose its shortened bit, from 0x0C to 0x04, since no stub meets it any longer.
    MOVESYMBOL(2, 1, 1, 2, 1, 3);
    EXPECT_EQ(bits({2, 1, 3})[0], 0x03);
    EXPECT_EQ(bits({3, 0, 3})[0], 0x0C);
    EXPECT_EQ(bits({3, 0, 1})[0], 0x04);
}

// ---- Multi-cell symbols and their objects -------------------------------------------------

class HighlightedSymbols : public ::testing::Test {
protected:
    // The drawing-object and text exports take a set number first, and 1 is the set that holds the
    // objects of multi-cell symbols. The tables start empty, so the first object, text and symbol
    // of a test have number 1.
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        SIZELADINDEXARRAY(8, 8);
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 0), 1);
        ASSERT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(0, 0), 1);
        ASSERT_EQ(SIZEDRAWINGTEXTARRAY(1, 0, 0), 1);
        ASSERT_EQ(SIZEMULTICELLSYMBOLARRAY(0, 0), 1);
    }

    // Adds an object recognisable by its colour; a text box gets its text.
    static int32_t addObject(int32_t colour, bool textBox = false, int32_t status = 0) {
        const int32_t n = INCREASEDRAWINGOBJECTARRAYPROCEDURE(1, 0);
        // The placement table runs parallel to the object table: entry n belongs to object n, so
        // both have to grow together.
        EXPECT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(n, 1), 1);
        DrawingObject object{};
        object.kind = textBox ? 10 : 3;
        object.status = status;
        object.color1 = colour;
        if (textBox) {
            const int32_t text = GETUBDRAWINGTEXT(1) + 1;
            SIZEDRAWINGTEXTARRAY(1, text, 1);
            SETDRAWINGTEXT(1, text, ("text " + std::to_string(colour)).c_str());
            // A text box, kind 10, holds the number of its text in this value, so deleting a lower
            // text has to renumber it.
            object.values[7] = text;
        }
        SETDRAWINGOBJECTSTRUCTURE(1, n, &object);
        MultiCellSymbolObjectInfo info{};
        // The colour is repeated in the placement entry, so picture() can tell whether object and
        // entry are still paired after a deletion.
        info.flowColorFlag = colour;
        SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
        return n;
    }

    // A symbol at (rung, column) with a body of two objects (one a text box)
    // and item 2 of one object, coloured base, base + 1, base + 2.
    static int32_t addSymbol(int32_t rung, int32_t column, int32_t base) {
        MultiCellSymbol symbol{};
        symbol.firstRung = rung;
        symbol.firstColumn = column;
        symbol.width = 1;
        symbol.height = 1;
        // A braced list is evaluated from left to right, so the object coloured base gets the
        // lower number and the range runs upwards. In an empty set the symbol takes objects 1 and
        // 2 for its body and 3 for item 2.
        symbol.objectRanges[0] = {addObject(base), addObject(base + 1, true)};
        const int32_t item = addObject(base + 2);
        symbol.objectRanges[2] = {item, item};
        const int32_t n = GETUBMULTICELLSYMBOLS() + 1;
        EXPECT_EQ(SIZEMULTICELLSYMBOLARRAY(n, 1), 1);
        SETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
        return n;
    }

    // The colour, placement flag and text of each object of the range.
    static std::vector<std::string> picture(const MultiCellObjectRange& range) {
        std::vector<std::string> shown;
        // An unused range is {0, 0}; the test for n >= 1 makes it yield nothing instead of reading
        // object 0.
        for (int32_t n = range.first; n >= 1 && n <= range.last; ++n) {
            DrawingObject object{};
            GETDRAWINGOBJECTSTRUCTURE(1, n, &object);
            MultiCellSymbolObjectInfo info{};
            GETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
            std::string text;
            if (object.kind == 10) {
                // A negative length counts as 0, because the conversion to size_t would otherwise
                // ask for an enormous string.
                text.assign(static_cast<size_t>(std::max(GETDRAWINGTEXTLENGTH(1, object.values[7]), 0)), ' ');
                GETDRAWINGTEXT(1, object.values[7], text.data());
            }
            shown.push_back(std::to_string(object.color1) + "/" + std::to_string(info.flowColorFlag) + "/" + text);
        }
        return shown;
    }

    static MultiCellSymbol symbolAt(int32_t n) {
        MultiCellSymbol symbol{};
        GETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
        return symbol;
    }
};

TEST_F(HighlightedSymbols, TwoAdjacentHighlightedSymbolsGoAndLaterPicturesStay) {
    addSymbol(1, 1, 10);
    addSymbol(1, 2, 20);
    addSymbol(1, 3, 30);
    addSymbol(4, 1, 40);
    // Ranges and pictures are taken before the deletion, since afterwards the same objects have
    // other numbers and only their contents identify them.
    const MultiCellSymbol third = symbolAt(3), fourth = symbolAt(4);
    const auto thirdBody = picture(third.objectRanges[0]), thirdItem = picture(third.objectRanges[2]);
    const auto fourthBody = picture(fourth.objectRanges[0]);
    // A rubber band also caught the third symbol's item object.
    SETDRAWINGOBJECTSTATUS(1, third.objectRanges[2].first, 2);
    SETLADINDEXHIGHLIGHT(1, 1, 1, 1);
    SETLADINDEXHIGHLIGHT(1, 1, 2, 1);
    SETLADINDEXHIGHLIGHT(2, 0, 3, 1);  // a cell of the third block, not its anchor

    // Symbols 1 and 2 own objects 1 to 6. Removing both moves objects 7 to 12 down to 1 to 6, so
    // the third symbol's body range {7, 8} becomes {1, 2}. When symbol 1 goes, the next
    // highlighted one takes its place and must not be skipped.
    DELETEHIGHLIGHTEDMULTICELLSYMBOLS();

    ASSERT_EQ(GETUBMULTICELLSYMBOLS(), 2);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 6);
    EXPECT_EQ(GETUBMULTICELLSYMBOLOBJECTINFO(), 6);
    EXPECT_EQ(GETUBDRAWINGTEXT(1), 2);
    const MultiCellSymbol first = symbolAt(1), second = symbolAt(2);
    EXPECT_EQ(first.firstColumn, 3);
    EXPECT_EQ((std::array{first.objectRanges[0].first, first.objectRanges[0].last}), (std::array{1, 2}));
    EXPECT_EQ(picture(first.objectRanges[0]), thirdBody);
    EXPECT_EQ(picture(first.objectRanges[2]), thirdItem);
    // The status moves with its object from number 9 to 3, and being selected does not get the
    // object deleted along with the symbols.
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(1, first.objectRanges[2].first), 2) << "other selections are kept";
    EXPECT_EQ(second.firstRung, 4);
    EXPECT_EQ(picture(second.objectRanges[0]), fourthBody);
    EXPECT_EQ(GETLADINDEXHIGHLIGHT(1, 1, 1), 1) << "the cells are the caller's";
}

TEST_F(HighlightedSymbols, RangesFollowTheirObjectsWhereverTheyLie) {
    // The second symbol's objects come first in the set.
    MultiCellSymbol early{};
    early.firstRung = 5;
    early.firstColumn = 5;
    early.width = early.height = 1;
    early.objectRanges[0] = {addObject(1), addObject(2)};
    addSymbol(1, 1, 10);
    ASSERT_EQ(SIZEMULTICELLSYMBOLARRAY(2, 1), 1);
    // The later symbol owns objects 1 and 2, the first one objects 3 to 5. Deleting the first must
    // leave the range {1, 2} alone, so ranges have to be adjusted by object number and not by
    // symbol order.
    SETMULTICELLSYMBOLSTRUCTURE(2, &early);
    const auto kept = picture(early.objectRanges[0]);
    SETLADINDEXHIGHLIGHT(1, 1, 1, 1);

    DELETEHIGHLIGHTEDMULTICELLSYMBOLS();

    ASSERT_EQ(GETUBMULTICELLSYMBOLS(), 1);
    EXPECT_EQ(picture(symbolAt(1).objectRanges[0]), kept);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 2);
}

TEST_F(HighlightedSymbols, SelectedObjectsGoWithTheirTextsAndPlacements) {
    const int32_t a = addObject(1, true);
    addObject(2, false, 1);
    addObject(3, true, 2);
    const int32_t d = addObject(4, true, 4);  // a group container is no selection
    addObject(5, false, 16);
    // Status 1 and 2 count as selected; 4 and 16 do not. Removing object 3 also removes text 2, so
    // the text number in the old object 4 drops from 3 to 2 and must still lead to "text 4".
    DELETEHIGHLIGHTEDMCSDRAWOBJECTS();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 3);
    EXPECT_EQ(GETUBMULTICELLSYMBOLOBJECTINFO(), 3);
    EXPECT_EQ(picture({a, 3}), (std::vector<std::string>{"1/1/text 1", "4/4/text 4", "5/5/"}));
    EXPECT_EQ(GETUBDRAWINGTEXT(1), 2);
    (void)d;
    // With nothing selected any more the call changes nothing, and further down it must also cope
    // with an empty set.
    DELETEHIGHLIGHTEDMCSDRAWOBJECTS();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 3);
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 0), 1);
    DELETEHIGHLIGHTEDMCSDRAWOBJECTS();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 0);
}

} // namespace
