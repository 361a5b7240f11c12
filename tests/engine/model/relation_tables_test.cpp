// The eight relation tables through their exports: sizing with and without
// keeping, whole records in their exchanged forms, the range-pair fields and
// the assignment key, and records outside the tables.

#include "tr10.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <type_traits>

// Its own namespace: the file is compiled in one unit with others.
namespace relation_tables_test {

namespace {

using SizeFn = void (*)(int32_t, int32_t);
using UpperFn = int32_t (*)();
using MarkFn = void (*)(int32_t);
using MarkOfFn = int32_t (*)(int32_t);

// A table and a way to give record n a value tied to n and read it back
// (0 for a zero record), through the whole-record exports.
struct TableCase {
    const char* name;
    SizeFn size;
    UpperFn upper;
    // Writes a whole record that is zero except for one field, which gets the value n.
    MarkFn mark;
    MarkOfFn markOf;
    // Tells how the table takes a negative size: true means it shrinks to record 0, false that the
    // request leaves the bound alone.
    bool negativeIsZero;
};

// The field and both exports are template arguments, not function arguments, so the lambdas
// capture nothing and convert to the plain function pointers of TableCase.
template <class Record, auto Field, void (*Get)(int32_t, Record*), void (*Set)(int32_t, const Record*)>
TableCase tableCase(const char* name, SizeFn size, UpperFn upper, bool negativeIsZero = false) {
    return {name, size, upper,
            [](int32_t n) {
                Record record{};
                // The marked field's type varies between records, so the number is cast to
                // whatever type it has. The tests use small marks, which also fit the byte fields.
                record.*Field = static_cast<std::remove_reference_t<decltype(record.*Field)>>(n);
                Set(n, &record);
            },
            [](int32_t n) {
                // Starts from zeros, so an export that leaves its target alone for a record
                // outside the table reads as 0, the same as one that writes zeros.
                Record record{};
                Get(n, &record);
                return static_cast<int32_t>(record.*Field);
            },
            negativeIsZero};
}

// The pair tables are marked through first in some rows and last in others; the pair test further
// down covers both fields in each of them.
const TableCase kTables[] = {
    tableCase<SymbolDraw, &SymbolDraw::command, GETLADDRAWSTRUCTURE, SETLADDRAWSTRUCTURE>(
        "draw commands", SIZELADDRAWARRAY, GETUBLADDRAW),
    tableCase<LadDrawPtrs, &RangePair::last, GETLADDRAWPTRSSTRUCTURE, SETLADDRAWPTRSSTRUCTURE>(
        "draw ranges", SIZELADDRAWPTRSARRAY, GETUBLADDRAWPTRS),
    tableCase<CommonPoint, &CommonPoint::column, GETCOMMONPOINTSTRUCTURE, SETCOMMONPOINTSTRUCTURE>(
        "common points", SIZECOMMONPOINTARRAY, GETUBCOMMONPOINTS),
    tableCase<CommonPointPtrs, &RangePair::first, GETCOMMONPOINTPTRSTRUCTURE, SETCOMMONPOINTPTRSTRUCTURE>(
        "common-point ranges", SIZECOMMONPOINTPTRARRAY, GETUBCOMMONPOINTPTR),
    tableCase<LadSwitchGroup, &LadSwitchGroup::column, GETLADSWITCHGROUPSTRUCTURE, SETLADSWITCHGROUPSTRUCTURE>(
        "switch groups", SIZELADSWITCHGROUPARRAY, GETUBSWITCHGROUP, true),
    tableCase<LadSwitchGroupPtrs, &RangePair::last, GETLADSWITCHPTRSSTRUCTURE, SETLADSWITCHGROUPPTRSSTRUCTURE>(
        "switch-group ranges", SIZELADSWITCHGROUPPTRSARRAY, GETUBSWITCHGROUPPTRS, true),
    tableCase<LadAssignment, &LadAssignment::rung, GETLADASSIGNMENTSTRUCTURE, SETLADASSIGNMENTSTRUCTURE>(
        "assignments", SIZELADASSIGNMENTARRAY, GETUBLADASSIGNMENT),
    tableCase<LadAssignmentPtrs, &RangePair::first, GETLADASSIGNMENTPTRSSTRUCTURE, SETLADASSIGNMENTPTRSSTRUCTURE>(
        "assignment ranges", SIZELADASSIGNMENTPTRSARRAY, GETUBLADASSIGNMENTPTRS),
};

class RelationTables : public ::testing::Test {
protected:
    // Runs before each test, and a failed ASSERT here skips the test body. The starting-state test
    // counts on the tables being back at record 0 after this call, whichever test ran before.
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Records 1..n marked with their numbers.
    static void fill(const TableCase& table, int32_t n) {
        // Sizing without keeping clears old marks first. Marks start at 1, so a 0 read later means
        // a cleared record.
        table.size(n, 0);
        for (int32_t i = 1; i <= n; ++i) table.mark(i);
    }
};

TEST_F(RelationTables, EveryTableStartsWithRecordZeroOnly) {
    for (const TableCase& table : kTables) EXPECT_EQ(table.upper(), 0) << table.name;
}

TEST_F(RelationTables, SizingHonoursTheKeepFlag) {
    struct SizeCase {
        const char* name;
        int32_t newBound;
        int32_t keep;
        int32_t kept;  // records 1..kept keep their marks, the rest are zero
    };
    // Starting from five marked records, growing to 7 with keep leaves 1 to 5 marked and 6 and 7
    // zero. Without keep even an unchanged size clears the table. Shrinking to record 0 leaves
    // nothing for the loop to read, so only the bound is checked.
    const SizeCase sizes[] = {
        {"grow keeping", 7, 1, 5}, {"shrink keeping", 3, 1, 3}, {"same size without keeping", 5, 0, 0},
        {"grow without keeping", 6, 0, 0}, {"to record 0 keeping", 0, 1, 0},
    };
    for (const TableCase& table : kTables) {
        for (const SizeCase& size : sizes) {
            // Refilled for each case, because the previous one changed both the size and the
            // marks.
            fill(table, 5);
            table.size(size.newBound, size.keep);
            // ASSERT rather than EXPECT: with a wrong bound, the reads below would only repeat the
            // same failure.
            ASSERT_EQ(table.upper(), size.newBound) << table.name << ", " << size.name;
            for (int32_t i = 1; i <= size.newBound; ++i) {
                EXPECT_EQ(table.markOf(i), i <= size.kept ? i : 0) << table.name << ", " << size.name << ", " << i;
            }
        }
    }
}

TEST_F(RelationTables, NegativeAndHugeSizes) {
    for (const TableCase& table : kTables) {
        fill(table, 3);
        // Each table had a bound of 3, so the result shows whether the request was ignored or
        // taken as 0.
        table.size(-1, 0);
        EXPECT_EQ(table.upper(), table.negativeIsZero ? 0 : 3) << table.name << ": n = -1";
        fill(table, 3);
        // Counting record 0, this would need INT_MAX + 1 records, a number that does not fit
        // int32_t. The refusal must also leave the old records in place, which the mark of record
        // 3 shows.
        table.size(INT_MAX, 1);
        EXPECT_EQ(table.upper(), 3) << table.name << ": n = INT_MAX is refused";
        EXPECT_EQ(table.markOf(3), 3) << table.name;
    }
}

TEST_F(RelationTables, RecordsOutsideTheTableAreNeverTouched) {
    for (const TableCase& table : kTables) {
        fill(table, 2);
        // Takes in the nearest numbers on either side, -1 and 3 for a bound of 2, and the
        // extremes, where an index calculation could overflow. 0 is left out because record 0
        // exists.
        for (int32_t n : {-1, 3, INT_MAX, INT_MIN}) {
            table.mark(n);
            EXPECT_EQ(table.markOf(n), 0) << table.name << ", " << n;
        }
        // Writing past the end must not make the table grow.
        EXPECT_EQ(table.upper(), 2) << table.name;
    }
}

TEST_F(RelationTables, TwoFormRecordsAreKeptInTheirShortForm) {
    SIZELADDRAWARRAY(1, 0);
    SymbolDraw draw{};
    draw.command = 300;
    draw.coordinates[7] = 70000;
    SETLADDRAWSTRUCTURE(1, &draw);
    // Reads back into the object that was written, so a getter that did nothing would leave 300
    // there and fail: 300 - 256 = 44 and 70000 - 65536 = 4464.
    GETLADDRAWSTRUCTURE(1, &draw);
    EXPECT_EQ(draw.command, 44) << "a byte field keeps its low 8 bits";
    EXPECT_EQ(draw.coordinates[7], 4464) << "a 16-bit field keeps its low 16 bits";

    SIZECOMMONPOINTARRAY(1, 0);
    CommonPoint point{};
    // 257 is one more than a byte can wrap around, so 1 comes back.
    point.side = 257;
    SETCOMMONPOINTSTRUCTURE(1, &point);
    GETCOMMONPOINTSTRUCTURE(1, &point);
    EXPECT_EQ(point.side, 1);

    SIZELADASSIGNMENTARRAY(2, 0);
    LadAssignment assignment{};
    // 258 - 256 = 2. The mode getter below returns this same stored key without fetching the whole
    // record.
    assignment.key = 258;
    assignment.lastShownDelay = 1.5f;
    SETLADASSIGNMENTSTRUCTURE(2, &assignment);
    GETLADASSIGNMENTSTRUCTURE(2, &assignment);
    EXPECT_EQ(assignment.key, 2);
    EXPECT_EQ(assignment.lastShownDelay, 1.5f);
    EXPECT_EQ(GETLADASSIGNMENTMODE(2), 2);
    // Read as a signed byte this would be -1, so the value tells the two readings apart.
    assignment.key = 255;
    SETLADASSIGNMENTSTRUCTURE(2, &assignment);
    EXPECT_EQ(GETLADASSIGNMENTMODE(2), 255) << "the key reads unsigned";
    EXPECT_EQ(GETLADASSIGNMENTMODE(3), 0) << "outside the table";
}

using PairSetter = void (*)(int32_t, int32_t);
using PairGetter = int32_t (*)(int32_t);
using WholePair = void (*)(int32_t, RangePair*);

// Sets and reads each half of a pair by itself, then compares it with the whole record, so both
// ways must reach the same stored fields.
struct PairCase {
    const char* name;
    SizeFn size;
    PairSetter setFirst;
    PairSetter setLast;
    PairGetter getFirst;
    PairGetter getLast;  // null where the table has none
    WholePair getWhole;
};

const PairCase kPairs[] = {
    {"draw ranges", SIZELADDRAWPTRSARRAY, SETLADDRAWPTRSSTART, SETLADDRAWPTRSEND, GETLADDRAWPTRSSTART,
     GETLADDRAWPTRSEND, GETLADDRAWPTRSSTRUCTURE},
    {"common-point ranges", SIZECOMMONPOINTPTRARRAY, SETCOMMONPOINTPTRSTART, SETCOMMONPOINTPTREND,
     GETCOMMONPOINTPTRSTART, GETCOMMONPOINTPTREND, GETCOMMONPOINTPTRSTRUCTURE},
    {"switch-group ranges", SIZELADSWITCHGROUPPTRSARRAY, SETLADSWITCHGROUPPTRSTART, SETLADSWITCHGROUPPTREND,
     GETLADSWITCHGROUPPTRSTART, nullptr, GETLADSWITCHPTRSSTRUCTURE},
    {"assignment ranges", SIZELADASSIGNMENTPTRSARRAY, SETLADASSIGNMENTPTRSSTART, SETLADASSIGNMENTPTRSEND,
     GETLADASSIGNMENTPTRSSTART, GETLADASSIGNMENTPTRSEND, GETLADASSIGNMENTPTRSSTRUCTURE},
};

TEST_F(RelationTables, PairFieldsKeepTheLow16BitsSignExtended) {
    struct ValueCase {
        int32_t written;
        int32_t read;
    };
    // 65535 has all 16 bits set and reads as -1, 32768 has only the top one and reads as -32768,
    // and 0x12345 loses its leading 1.
    const ValueCase values[] = {{7, 7}, {-1, -1}, {65535, -1}, {32768, -32768}, {0x12345, 0x2345}};
    for (const PairCase& pair : kPairs) {
        pair.size(2, 0);
        for (const ValueCase& value : values) {
            pair.setFirst(2, value.written);
            // One more than the first half, so swapped halves fail. The wrap applies here too:
            // 65535 + 1 is stored as 0, and 32768 + 1 reads as -32767.
            pair.setLast(2, value.written + 1);
            RangePair whole{};
            pair.getWhole(2, &whole);
            EXPECT_EQ(whole.first, value.read) << pair.name << ", " << value.written;
            EXPECT_EQ(whole.last, static_cast<int16_t>(value.written + 1)) << pair.name << ", " << value.written;
            EXPECT_EQ(pair.getFirst(2), value.read) << pair.name << ", " << value.written;
            // The switch-group table has no getter for last, so there only the whole record shows
            // that half.
            if (pair.getLast) {
                EXPECT_EQ(pair.getLast(2), whole.last) << pair.name << ", " << value.written;
            }
        }
        // With a bound of 2, both 3 and -1 are outside. The writes must be dropped and the reads
        // give 0, not the 9.
        pair.setFirst(3, 9);
        pair.setLast(-1, 9);
        EXPECT_EQ(pair.getFirst(3), 0) << pair.name;
        if (pair.getLast) {
            EXPECT_EQ(pair.getLast(-1), 0) << pair.name;
        }
    }
}

} // namespace

} // namespace relation_tables_test
