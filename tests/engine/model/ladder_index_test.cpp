// The ladder index through its exports: sizing, bounds, whole cells, single
// fields with their widths, properties, and indexes outside the table.

#include "engine/state/ladder_index.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>

// Its own namespace: the file is compiled in one unit with others.
namespace ladder_index_test {

namespace {

// These are the highest indexes, not counts. With index 0 included the table has 41 rungs, 2 sides
// and 11 columns, which makes 902 cells.
constexpr int32_t kRungs = 40;
constexpr int32_t kColumns = 10;

// Compares every byte with a zeroed record, so a stray value in a field no test names is noticed
// too.
bool isEmpty(const LadIndexCell& cell) {
    const LadIndexCell empty{};
    return std::memcmp(&cell, &empty, sizeof cell) == 0;
}

// Every cell of the table is empty.
bool allCellsEmpty() {
    // A table that does not exist has an upper bound of -1, so the loops do not run and the result
    // is true. Callers that mean a real table check its bounds as well.
    for (int32_t rung = 0; rung <= GETUBLADINDEX(1); ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 0; column <= GETUBLADINDEX(3); ++column) {
                LadIndexCell cell;
                // The filler makes a read that writes nothing show up as a cell that is not empty.
                std::memset(&cell, 0xAB, sizeof cell);
                GETLADINDEX(rung, side, column, &cell);
                if (!isEmpty(cell)) return false;
            }
        }
    }
    return true;
}

class LadderIndex : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        SIZELADINDEXARRAY(kRungs, kColumns);
    }
};

TEST_F(LadderIndex, SizingGivesTheBoundsAndEmptyCells) {
    EXPECT_EQ(GETUBLADINDEX(1), kRungs);
    EXPECT_EQ(GETUBLADINDEX(2), 1);
    EXPECT_EQ(GETUBLADINDEX(3), kColumns);
    // Dimensions other than 1 to 3 answer 0, which differs from the -1 of a table not yet sized.
    EXPECT_EQ(GETUBLADINDEX(0), 0);
    EXPECT_EQ(GETUBLADINDEX(4), 0);
    EXPECT_TRUE(allCellsEmpty());
}

TEST_F(LadderIndex, DoesNotExistBeforeTheFirstSizing) {
    // SetUp has already sized the table; starting the library again takes it back to the state
    // before that.
    LIBMAIN(0, 1, 0);
    for (int32_t dimension = 1; dimension <= 3; ++dimension) EXPECT_EQ(GETUBLADINDEX(dimension), -1);
    // Without a table a write must be ignored and a read must give 0, even for cell (0, 0, 0).
    SETLADINDEXSYMBOLPTR(0, 0, 0, 9);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(0, 0, 0), 0);
}

TEST_F(LadderIndex, ResizingEmptiesEveryCellAlsoAtTheSameSize) {
    // The highest cell is filled so that clearing which stops short of the end is caught.
    SETLADINDEXSYMBOLPTR(kRungs, 1, kColumns, 12);
    SETLADINDEXDESCRIPTIONPTR(1, 0, 1, 3);
    SIZELADINDEXARRAY(kRungs, kColumns);
    EXPECT_TRUE(allCellsEmpty());
}

TEST_F(LadderIndex, RefusedSizesLeaveTheTableAsItWas) {
    SETLADINDEXSYMBOLPTR(2, 1, 3, 7);
    // Each bound must lie in 0..32767. The last pair meets that, yet 32768 x 2 x 32768 is
    // 2147483648 cells, one more than a 32-bit signed number holds, and it is refused as well.
    const int32_t refused[][2] = {{-1, 5}, {5, -1}, {32768, 1}, {1, 32768}, {32767, 32767}};
    for (const auto& size : refused) {
        SIZELADINDEXARRAY(size[0], size[1]);
        EXPECT_EQ(GETUBLADINDEX(1), kRungs) << size[0] << " x " << size[1];
        EXPECT_EQ(GETUBLADINDEX(3), kColumns) << size[0] << " x " << size[1];
        // The stored 7 shows that a refused size keeps the contents, not just the bounds.
        EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 3), 7) << size[0] << " x " << size[1];
    }
    SIZELADINDEXARRAY(0, 0);
    EXPECT_EQ(GETUBLADINDEX(1), 0) << "a table of rung 0 and column 0 only is allowed";
}

TEST_F(LadderIndex, WholeCellsRoundTripAndCellsAreIndependent) {
    LadIndexCell cell{};
    cell.symbolPointer = 9;
    cell.leftTopLine = 1;
    cell.descriptionText = 4;
    cell.runTimeStatus = 0x12345678;
    cell.groupNumber = -2;
    cell.property2 = -1.25f;
    cell.wireStyles[5] = 21;
    // A whole cell goes in at the highest rung and column, with values spread over differently
    // typed fields, and has to come back byte for byte.
    SETLADINDEX(kRungs, 0, kColumns, &cell);

    LadIndexCell back{};
    GETLADINDEX(kRungs, 0, kColumns, &back);
    EXPECT_EQ(std::memcmp(&back, &cell, sizeof cell), 0);

    GETLADINDEX(kRungs, 1, kColumns, &back);
    EXPECT_TRUE(isEmpty(back)) << "the other cell of the same position";
    SETLADINDEXDESCRIPTIONPTR(kRungs, 1, kColumns, 8);
    EXPECT_EQ(GETLADINDEXDESCRIPTIONPTR(kRungs, 0, kColumns), 4);
    EXPECT_EQ(GETLADINDEXDESCRIPTIONPTR(kRungs, 1, kColumns), 8);
}

TEST_F(LadderIndex, EveryCellIsItsOwnAndLiesInRungSideColumnOrder) {
    // Gives every cell its own value: (3, 1, 4) becomes 1 + 3 + 100 + 4000 = 4104. The leading 1
    // keeps it apart from an empty cell, and the largest, 10141, fits the 16 bits in which
    // descriptions are kept.
    auto tag = [](int32_t rung, int32_t side, int32_t column) { return 1 + rung + 100 * side + 1000 * column; };
    // The whole table is written before anything is read, so two indexes that share a cell show up
    // as an overwritten tag.
    for (int32_t rung = 0; rung <= kRungs; ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 0; column <= kColumns; ++column) {
                SETLADINDEXDESCRIPTIONPTR(rung, side, column, tag(rung, side, column));
            }
        }
    }
    // The exports cannot show where a cell lies, so the layout is checked on the table itself.
    // With 41 rungs, cell (3, 1, 4) is 3 + 41 + 4 x 82 = 372 cells after the first.
    const tr10::state::LadderIndex& index = tr10::state::ladderIndex();
    const LadIndexCellShort* first = index.cell(0, 0, 0);
    for (int32_t rung = 0; rung <= kRungs; ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 0; column <= kColumns; ++column) {
                ASSERT_EQ(GETLADINDEXDESCRIPTIONPTR(rung, side, column), tag(rung, side, column))
                    << rung << ", " << side << ", " << column;
                // The rung varies fastest, then the side, then the column.
                ASSERT_EQ(index.cell(rung, side, column) - first,
                          rung + side * (kRungs + 1) + column * 2 * (kRungs + 1));
            }
        }
    }
}

using Getter = int32_t (*)(int32_t, int32_t, int32_t);
using Setter = void (*)(int32_t, int32_t, int32_t, int32_t);

// A single-field export pair and the long-form field it must show up in.
struct FieldCase {
    const char* name;
    Getter get;
    Setter set;
    // Position and size of the field in the long cell, used to build the whole expected record
    // byte by byte.
    size_t longOffset;
    size_t longWidth;
    // The value passed to the setter; expected is what is left after storing it in the narrower
    // field and widening it again.
    int32_t written;
    int32_t expected;
};

// Expands to two initializers, so the offset and width members of FieldCase must stay next to each
// other in this order.
#define LONG_FIELD(member) offsetof(LadIndexCell, member), sizeof(LadIndexCell::member)

// Fields kept in 16 bits come back signed: 70000 - 65536 = 4464, 65535 becomes -1, and 0x18001
// keeps 0x8001, which is -32767. Fields kept in a byte come back unsigned: 257 becomes 1, 276
// becomes 20 and -1 becomes 255.
const FieldCase kFieldCases[] = {
    {"symbol pointer -1", GETLADINDEXSYMBOLPTR, SETLADINDEXSYMBOLPTR, LONG_FIELD(symbolPointer), -1, -1},
    {"symbol pointer low 16 bits", GETLADINDEXSYMBOLPTR, SETLADINDEXSYMBOLPTR, LONG_FIELD(symbolPointer), 70000, 4464},
    {"left/top line 257", GETLADINDEXLTLINE, SETLADINDEXLTLINE, LONG_FIELD(leftTopLine), 257, 1},
    {"right/bottom line 200", GETLADINDEXRBLINE, SETLADINDEXRBLINE, LONG_FIELD(rightBottomLine), 200, 200},
    {"left/top wire id", GETLADINDEXLTWIREPTR, SETLADINDEXLTWIREPTR, LONG_FIELD(leftTopWireIdText), 65535, -1},
    {"right/bottom wire id", GETLADINDEXRBWIREPTR, SETLADINDEXRBWIREPTR, LONG_FIELD(rightBottomWireIdText), 300, 300},
    {"left/top terminal", GETLADINDEXLTTERMINALPTR, SETLADINDEXLTTERMINALPTR, LONG_FIELD(leftTopTerminalIdText), -1,
     -1},
    {"right/bottom terminal", GETLADINDEXRBTERMINALPTR, SETLADINDEXRBTERMINALPTR,
     LONG_FIELD(rightBottomTerminalIdText), 32767, 32767},
    {"description", GETLADINDEXDESCRIPTIONPTR, SETLADINDEXDESCRIPTIONPTR, LONG_FIELD(descriptionText), 32768, -32768},
    {"assignment", GETLADINDEXASSIGNMENTPTR, SETLADINDEXASSIGNMENTPTR, LONG_FIELD(assignmentPointer), -5, -5},
    {"switch group", GETLADINDEXASSIGNMENT2PTR, SETLADINDEXASSIGNMENT2PTR, LONG_FIELD(secondAssignmentPointer), 6, 6},
    {"enabled -1 as a byte", GETLADINDEXENABLED, SETLADINDEXENABLED, LONG_FIELD(enabled), -1, 255},
    {"rotation", GETLADINDEXROTATED, SETLADINDEXROTATED, LONG_FIELD(rotation), 0x10A, 0x0A},
    {"fault code", GETLADINDEXDEFECTIVE, SETLADINDEXDEFECTIVE, LONG_FIELD(faultCode), 7, 7},
    {"highlight", GETLADINDEXHIGHLIGHT, SETLADINDEXHIGHLIGHT, LONG_FIELD(highlight), 1, 1},
    {"option bits", GETLADINDEXBITPROPERTY, SETLADINDEXBITPROPERTY, LONG_FIELD(optionBits), 0x18001, -32767},
    {"sound channel", GETLADINDEXSOUNDEFFECTINDEX, SETLADINDEXSOUNDEFFECTINDEX, LONG_FIELD(soundChannel), 276, 20},
};

TEST_F(LadderIndex, SingleFieldsKeepTheirLowBitsInTheirOwnField) {
    for (const FieldCase& c : kFieldCases) {
        // Sizing again empties the table, so a field written by an earlier case cannot appear in
        // this case's comparison.
        SIZELADINDEXARRAY(kRungs, kColumns);
        c.set(3, 1, 4, c.written);
        EXPECT_EQ(c.get(3, 1, 4), c.expected) << c.name;

        LadIndexCell expected{};
        if (c.longWidth == 1) {
            // For a one-byte field the expected number is cut to its byte, such as 255 to 0xFF.
            const auto byte = static_cast<uint8_t>(c.expected);
            std::memcpy(reinterpret_cast<char*>(&expected) + c.longOffset, &byte, 1);
        } else {
            // Copies the first bytes of the 32-bit number, which are its low ones on a
            // little-endian machine. The field may therefore be at most four bytes wide.
            std::memcpy(reinterpret_cast<char*>(&expected) + c.longOffset, &c.expected, c.longWidth);
        }
        LadIndexCell cell{};
        GETLADINDEX(3, 1, 4, &cell);
        EXPECT_EQ(std::memcmp(&cell, &expected, sizeof cell), 0) << c.name << ": no other field changes";
    }
}

// The value is set through a whole cell and read through the single-field export. The frame is
// kept in one byte, so 300 comes back as 300 - 256 = 44.
TEST_F(LadderIndex, FrameIsReadOnlyAsAField) {
    LadIndexCell cell{};
    cell.frame = 300;
    SETLADINDEX(1, 1, 1, &cell);
    EXPECT_EQ(GETLADINDEXFRAME(1, 1, 1), 44);
}

TEST_F(LadderIndex, PropertiesKeepEveryBit) {
    SETLADINDEXPROPERTY1(5, 0, 6, 2.5f);
    // -0.1f has no exact binary form, so exact equality holds only if the float passes through
    // without being converted or rounded. Both properties are set on one cell to show that they do
    // not share storage.
    SETLADINDEXPROPERTY2(5, 0, 6, -0.1f);
    float first = 0.0f;
    float second = 0.0f;
    GETLADINDEXPROPERTY1(5, 0, 6, &first);
    GETLADINDEXPROPERTY2(5, 0, 6, &second);
    EXPECT_EQ(first, 2.5f);
    EXPECT_EQ(second, -0.1f);

    float untouched = 9.0f;
    GETLADINDEXPROPERTY1(kRungs + 1, 0, 6, &untouched);
    EXPECT_EQ(untouched, 9.0f) << "outside the table the caller's value is left alone";
    GETLADINDEXPROPERTY1(5, 0, 6, nullptr);
}

TEST_F(LadderIndex, IndexesOutsideTheTableTouchNothing) {
    // Each index needs its own check, because a bad one can still give a position inside the
    // table: (1, 2, 1) computes to 1 + 82 + 82 = 165, the place of (1, 0, 2). The extreme values
    // would overflow such a sum if it were formed before the check.
    const int32_t outside[][3] = {
        {-1, 1, 1}, {kRungs + 1, 0, 0}, {1, 2, 1}, {1, -1, 1}, {1, 1, kColumns + 1}, {1, 1, -1},
        {INT_MIN, 0, 0}, {0, 0, INT_MAX},
    };
    LadIndexCell full{};
    full.symbolPointer = 5;
    for (const auto& at : outside) {
        SETLADINDEX(at[0], at[1], at[2], &full);
        SETLADINDEXSYMBOLPTR(at[0], at[1], at[2], 5);
        SETLADINDEXPROPERTY1(at[0], at[1], at[2], 1.0f);
        EXPECT_EQ(GETLADINDEXSYMBOLPTR(at[0], at[1], at[2]), 0);
        LadIndexCell cell = full;
        GETLADINDEX(at[0], at[1], at[2], &cell);
        EXPECT_EQ(cell.symbolPointer, 5) << "the caller's record is left alone";
    }
    // A null record at a valid position must leave the cell alone. The check of the whole table
    // afterwards also finds writes from the loop that landed in some other cell.
    SETLADINDEX(1, 1, 1, nullptr);
    GETLADINDEX(1, 1, 1, nullptr);
    EXPECT_TRUE(allCellsEmpty());
}

TEST_F(LadderIndex, CrossoverBoundsFollowTheCrossoverTable) {
    // SetUp gave the ladder index the bounds 40 and 10, so 7 and 3 can come only from the
    // crossover table. It has two dimensions, and asking for a third gives 0.
    SIZELADXOVERARRAY(7, 3);
    EXPECT_EQ(GETUBLADXOVER(1), 7);
    EXPECT_EQ(GETUBLADXOVER(2), 3);
    EXPECT_EQ(GETUBLADXOVER(3), 0);
}

} // namespace

} // namespace ladder_index_test
