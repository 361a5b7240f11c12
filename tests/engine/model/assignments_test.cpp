// Assignments through their exports: creating parents and appending
// children with the table limits, ordering a parent's children, and the
// lookups of the assignment dialog and the block move.

#include "tests/engine/model/block_fixture.h"
#include "tests/engine/model/source_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace source_fixture;

// Symbol pointers for the tests. Their classes are set in SetUp, and it is the class that makes
// them a common point (6), a coil (24) or a contact (2).
constexpr int32_t kCommonPointSymbol = 7;
constexpr int32_t kCoilSymbol = 8;
constexpr int32_t kContactSymbol = 9;

class Assignments : public ::testing::Test {
protected:
    void SetUp() override {
        makeGrid(6, 6);
        SETLADSYMBOLCLASS(kCommonPointSymbol, 6);
        SETLADSYMBOLCLASS(kCoilSymbol, 24);
        SETLADSYMBOLCLASS(kContactSymbol, 2);
    }
};

// A cell lists rung, side and column in that order. Class 2 is the contact class, and the fields
// not set here stay zero.
LadAssignment childAt(const Cell& cell) {
    LadAssignment child{};
    child.rung = cell[0];
    child.side = cell[1];
    child.column = cell[2];
    child.symbolClass = 2;
    return child;
}

// Reads the child table in its stored order. Entries count from 1, and the upper bound is also the
// number of children, so an empty table gives an empty list.
std::vector<Cell> childCells() {
    std::vector<Cell> cells;
    for (int32_t n = 1; n <= GETUBLADASSIGNMENT(); ++n) {
        LadAssignment child{};
        GETLADASSIGNMENTSTRUCTURE(n, &child);
        cells.push_back({child.rung, child.side, child.column});
    }
    return cells;
}

TEST_F(Assignments, ParentsAndChildrenPointAtEachOther) {
    const LadAssignment first = childAt({2, 1, 1});
    // APPENDASSIGNMENT takes no parent: the child joins the parent created last. The order of
    // these four calls therefore decides that parent 1 has children 1 and 2, and parent 2 has
    // children 3 and 4.
    EXPECT_EQ(CREATEFIRSTASSIGNMENT(1, 1, 6, &first), 0);
    const LadAssignment second = childAt({3, 1, 1});
    EXPECT_EQ(APPENDASSIGNMENT(&second), 0);
    const LadAssignment other = childAt({4, 1, 1});
    EXPECT_EQ(CREATEFIRSTASSIGNMENT(4, 1, 6, &other), 0);
    const LadAssignment otherSecond = childAt({5, 0, 2});
    EXPECT_EQ(APPENDASSIGNMENT(&otherSecond), 0);

    // A parent's cell holds its number, and a child's cell holds the same number negated, so the
    // sign tells the two apart and 0 means no assignment.
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(1, 1, 6), 1);
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(2, 1, 1), -1);
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(3, 1, 1), -1);
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(4, 1, 6), 2);
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(5, 0, 2), -2);
    EXPECT_EQ(GETLADASSIGNMENTPTRSSTART(2), 3);
    EXPECT_EQ(GETLADASSIGNMENTPTRSEND(2), 4);
    EXPECT_EQ(GETTOTALASSIGNMENTS(1, 1, 6), 2);
    EXPECT_EQ(GETTOTALASSIGNMENTS(2, 1, 1), 0) << "a child is no parent";
    EXPECT_EQ(GETASSIGNMENTINDEXFROMCHILDPOSITION(5, 0, 2), 4);
    // The side is part of the position, so the other half of the same cell finds nothing and gives
    // 0.
    EXPECT_EQ(GETASSIGNMENTINDEXFROMCHILDPOSITION(5, 1, 2), 0);

    // Child 4 keeps its number when it moves, and the old position no longer finds it.
    UPDATECHILDASSIGNMENTPOSITION(5, 0, 2, 6, 0, 2);
    EXPECT_EQ(GETASSIGNMENTINDEXFROMCHILDPOSITION(6, 0, 2), 4);
    EXPECT_EQ(GETASSIGNMENTINDEXFROMCHILDPOSITION(5, 0, 2), 0);
}

TEST_F(Assignments, TheChildTableStopsAtItsLimit) {
    SIZELADASSIGNMENTPTRSARRAY(1, 0);
    // One entry is left below the limit of 32675, so the first append succeeds and the second is
    // refused. One parent is set up beforehand for the child to join.
    SIZELADASSIGNMENTARRAY(32674, 0);
    const LadAssignment child = childAt({2, 1, 3});
    EXPECT_EQ(APPENDASSIGNMENT(&child), 0);
    EXPECT_EQ(GETUBLADASSIGNMENT(), 32675);
    EXPECT_EQ(APPENDASSIGNMENT(&child), -1);
    // A new parent brings its first child with it, so a full child table refuses the parent as
    // well, and both tables must keep their size.
    EXPECT_EQ(CREATEFIRSTASSIGNMENT(1, 1, 1, &child), -1);
    EXPECT_EQ(GETUBLADASSIGNMENT(), 32675);
    EXPECT_EQ(GETUBLADASSIGNMENTPTRS(), 1);
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(1, 1, 1), 0) << "a refused parent is not marked";

    SIZELADASSIGNMENTARRAY(0, 0);
    // The child table is emptied first, so this refusal comes from the parent table alone: 32767
    // is the largest signed 16-bit number. The child must not be left behind in its table either.
    SIZELADASSIGNMENTPTRSARRAY(32767, 0);
    EXPECT_EQ(CREATEFIRSTASSIGNMENT(1, 1, 1, &child), -1) << "parent numbers are 16-bit";
    EXPECT_EQ(GETUBLADASSIGNMENT(), 0);
}

TEST_F(Assignments, ChildrenSortByRungColumnThenSide) {
    // Takes child entry 1 for parent 1, so parent 2 owns entries 2 to 5. Sorting parent 2 must
    // leave entry 1 in place.
    const LadAssignment unrelated = childAt({1, 1, 1});
    ASSERT_EQ(CREATEFIRSTASSIGNMENT(6, 1, 6, &unrelated), 0);
    const std::vector<Cell> given = {{3, 1, 5}, {2, 0, 4}, {2, 1, 4}, {2, 1, 1}};
    const LadAssignment first = childAt(given[0]);
    ASSERT_EQ(CREATEFIRSTASSIGNMENT(5, 1, 6, &first), 0);
    for (size_t k = 1; k < given.size(); ++k) {
        const LadAssignment child = childAt(given[k]);
        ASSERT_EQ(APPENDASSIGNMENT(&child), 0);
    }
    SORTASSIGNMENTS(2);
    // Within rung 2, column 1 comes before column 4, and in column 4 side 0 comes before side 1.
    // Rung 3 follows, although it was added first.
    EXPECT_EQ(childCells(), (std::vector<Cell>{{1, 1, 1}, {2, 1, 1}, {2, 0, 4}, {2, 1, 4}, {3, 1, 5}}));
    // Parent numbers of 0 and below must leave the table as it is.
    SORTASSIGNMENTS(0);
    SORTASSIGNMENTS(-3);
    EXPECT_EQ(childCells().front(), (Cell{1, 1, 1}));
}

TEST_F(Assignments, ParentPositionTellsCommonPointsFromParents) {
    putSymbol(2, 1, 3, kCommonPointSymbol);
    putSymbol(2, 0, 4, kCoilSymbol);
    putSymbol(2, 1, 4, kCoilSymbol);
    // Lies in a lower column but on a later rung. The expected {2, 0, 4} shows that rung 2 is
    // searched through before rung 3.
    putSymbol(3, 1, 1, kCoilSymbol);
    for (const Cell& cell : {Cell{2, 1, 3}, Cell{2, 0, 4}, Cell{2, 1, 4}, Cell{3, 1, 1}}) {
        // All four cells carry group number 4, so only the symbol class can decide between them:
        // class 6 asks for the common point, the other classes for the parent.
        SETLADINDEXASSIGNMENTPTR(cell[0], cell[1], cell[2], 4);
    }
    struct Case {
        int32_t pointer;
        int32_t symbolClass;
        int32_t result;
        Cell expected;
    };
    const Case cases[] = {
        {-4, 24, 1, {2, 0, 4}},  // column by column, side 0 before 1, skipping the common point
        {4, 2, 1, {2, 0, 4}},
        {4, 6, 1, {2, 1, 3}},
        {-5, 24, 0, {-1, -1, -1}},
        {0, 24, 0, {-1, -1, -1}},
        {INT32_MIN, 24, 0, {-1, -1, -1}},
    };
    // The sign of the pointer does not matter, so -4 and 4 find the same parent. INT32_MIN has no
    // positive counterpart in 32 bits and must be refused like 0. When nothing is found, the -1
    // values stay untouched.
    for (const Case& c : cases) {
        Cell found{-1, -1, -1};
        EXPECT_EQ(GETPARENTPOSITIONFROMPTR(c.pointer, c.symbolClass, found.data()), c.result) << c.pointer;
        EXPECT_EQ(found, c.expected) << c.pointer << ", class " << c.symbolClass;
    }
}

TEST_F(Assignments, BlockWithAParentWhoseChildIsOutsideIsReported) {
    putSymbol(1, 1, 1, kCoilSymbol);
    putSymbol(1, 1, 2, kCommonPointSymbol);
    const LadAssignment child = childAt({3, 1, 1});
    ASSERT_EQ(CREATEFIRSTASSIGNMENT(1, 1, 1, &child), 0);
    SETLADINDEXSYMBOLPTR(3, 1, 1, kContactSymbol);
    SETLADINDEXASSIGNMENTPTR(1, 1, 2, 1);  // a common point of group 1, not parent 1

    // Covers side 1 of rung 1 in columns 1 and 2, that is, the coil and the common point but not
    // the contact on rung 3.
    HighlightArea area = block_fixture::block({.firstRung = 1, .firstColumn = 1, .firstSide = 1, .columnOffset = 0,
                                                .side0CellsPerRow = 0, .side1CellsPerRow = 2, .rows = 1});
    EXPECT_EQ(ISCHILDNOTHIGHLIGHTED(&area), 1) << "the coil's contact lies outside the block";
    // Whether a child belongs to the block is read from its cell's highlight, so marking the
    // contact is enough although the area itself stays the same.
    SETLADINDEXHIGHLIGHT(3, 1, 1, 1);
    EXPECT_EQ(ISCHILDNOTHIGHLIGHTED(&area), 0);
    // The contact is outside again, so the zeros expected below cannot come from its highlight.
    SETLADINDEXHIGHLIGHT(3, 1, 1, 0);

    // Leaves column 2 alone in the block. Its cell holds the positive number 1 like a parent's, so
    // only its symbol class keeps it from being taken for one.
    area.firstColumn = 2;
    area.side1CellsPerRow = 1;
    EXPECT_EQ(ISCHILDNOTHIGHLIGHTED(&area), 0) << "a common point is no parent";
    // The block now starts at the contact, whose cell holds -1. A child without its parent is not
    // reported.
    area.firstRung = 3;
    area.firstColumn = 1;
    EXPECT_EQ(ISCHILDNOTHIGHLIGHTED(&area), 0) << "a block of only the contact";
}

} // namespace
