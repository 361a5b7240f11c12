// Groups of drawing objects and cells and the z-order, through their exports:
// the free group number, what the selection holds by group, the cell group
// list and moving the selection to the front or back.

#include "tr10.h"
#include "tr10/drawing_groups.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace drawing_groups_test {

namespace {

// Status 1 or 2 means selected, and the cases below use 4 with group -1 for the container drawn
// around a selection. Group 0 is no group.
struct Object {
    int32_t status;
    int32_t group = 0;
};

class DrawingGroups : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        const DiagramSize size{3, 3};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZELADINDEXARRAY(3, 3);
    }

    // Objects 1..n; object n remembers its number in its first x and in the
    // x offset of its grid reference.
    static void setObjects(const std::vector<Object>& objects) {
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            const auto n = static_cast<int32_t>(i + 1);
            DrawingObject record{};
            record.kind = 3;
            record.status = objects[i].status;
            record.group = objects[i].group;
            record.values[0] = n;
            SETDRAWINGOBJECTSTRUCTURE(0, n, &record);
            GridReference reference{};
            reference.xOffsets[0] = n;
            SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
        }
    }

    // Overwrites the whole cell, so a highlight or group from an earlier case does not remain.
    static void setCell(int32_t rung, int32_t side, int32_t column, int32_t highlight, int32_t group) {
        LadIndexCell cell{};
        cell.highlight = highlight;
        cell.groupNumber = group;
        SETLADINDEX(rung, side, column, &cell);
    }

    // The original numbers in table order, from the objects and from their
    // grid references.
    static std::vector<int32_t> order() {
        std::vector<int32_t> numbers;
        for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) {
            DrawingObject record{};
            GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
            GridReference reference{};
            GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
            EXPECT_EQ(reference.xOffsets[0], record.values[0]) << "the grid reference moves with object " << n;
            numbers.push_back(record.values[0]);
        }
        return numbers;
    }
};

TEST_F(DrawingGroups, TheUnusedGroupNumberSkipsObjectsAndCells) {
    EXPECT_EQ(GETUNUSEDGROUPNUMBER(), 1);
    // Objects hold 1 and 4 and a cell holds 2, so 3 is the lowest number free in both.
    setObjects({{0, 1}, {0, 4}});
    setCell(2, 1, 3, 0, 2);
    EXPECT_EQ(GETUNUSEDGROUPNUMBER(), 3);
}

TEST_F(DrawingGroups, WhatTheSelectionHoldsByGroup) {
    // The group total turns negative when ungrouped objects are selected too: one group gives -1,
    // two give -2. ISONLYONEGROUPHIGHLIGHTED also looks at cells, so an ungrouped cell with
    // highlight 1 makes it 0 while the total stays 1. The last number is the object that stands
    // for the selection: the single object itself or the container of a single group, otherwise 0.
    const struct {
        const char* name;
        std::vector<Object> objects;
        int32_t cellHighlight, cellGroup;
        int32_t totalGroups, onlyGroup, highlightedNumber;
    } cases[] = {
        {"nothing selected", {{0, 1}, {0}}, 0, 0, 0, 0, 0},
        {"one ungrouped object", {{1}, {0, 3}}, 0, 0, 0, 0, 1},
        {"one group with its container", {{2, 3}, {2, 3}, {4, -1}}, 0, 0, 1, 3, 3},
        {"the group's cell highlighted too", {{2, 3}, {2, 3}, {4, -1}}, 1, 3, 1, 3, 3},
        {"a highlighted ungrouped cell", {{2, 3}, {2, 3}, {4, -1}}, 1, 0, 1, 0, 3},
        {"a highlight of 2 does not count", {{2, 3}, {2, 3}, {4, -1}}, 2, 0, 1, 3, 3},
        {"two groups and an ungrouped object", {{2, 3}, {2, 5}, {2}, {4, -1}}, 0, 0, -2, 0, 0},
        {"a group and an ungrouped object", {{2, 3}, {2}, {4, -1}}, 0, 0, -1, 0, 0},
        {"a group without its container", {{2, 3}, {2, 3}}, 0, 0, 1, 3, 0},
    };
    for (const auto& c : cases) {
        setObjects(c.objects);
        setCell(1, 0, 1, c.cellHighlight, c.cellGroup);
        EXPECT_EQ(GETTOTALGROUPSHIGHLIGHTED(), c.totalGroups) << c.name;
        EXPECT_EQ(ISONLYONEGROUPHIGHLIGHTED(), c.onlyGroup) << c.name;
        EXPECT_EQ(GETHIGHLIGHTEDDONUMBER(), c.highlightedNumber) << c.name;
    }
}

TEST_F(DrawingGroups, GroupNumbersOfObjectsAndCells) {
    setObjects({{1}, {0, 7}, {2}, {0, 7}});
    setCell(1, 1, 2, 1, 0);
    setCell(2, 0, 1, 0, 7);
    // Gives 9 to the selected objects 1 and 3 and to the highlighted cell. Group 7 is not selected
    // and keeps its number.
    SETGROUPNUMBERS(9);
    std::vector<int32_t> groups;
    for (int32_t n = 1; n <= 4; ++n) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
        groups.push_back(record.group);
    }
    EXPECT_EQ(groups, (std::vector<int32_t>{9, 7, 9, 7}));
    EXPECT_EQ((std::array{ISAVALIDCELLGROUPNUMBER(9), ISAVALIDCELLGROUPNUMBER(7), ISAVALIDCELLGROUPNUMBER(5)}),
              (std::array{1, 1, 0}));
    // The answer is the object's own number for yes, 0 for no and -1 for an object outside the
    // table. Group 7 consists of objects 2 and 4, so 2 is its first and 4 its last; object 1 is
    // not the last of group 9, because object 3 follows.
    EXPECT_EQ((std::array{ISOBJECTFIRSTINGROUP(2), ISOBJECTFIRSTINGROUP(4), ISOBJECTLASTINGROUP(4),
                          ISOBJECTLASTINGROUP(1), ISOBJECTLASTINGROUP(9)}),
              (std::array{2, 0, 4, 0, -1}));
    EXPECT_EQ(HIGHLIGHTGROUPEDCELLS(7), 1);
    LadIndexCell cell{};
    GETLADINDEX(2, 0, 1, &cell);
    EXPECT_EQ(cell.highlight, 1);
    RESETHIGHLIGHTGROUPEDCELLS(7);
    GETLADINDEX(2, 0, 1, &cell);
    EXPECT_EQ(cell.highlight, 0);

    DELETEGROUPNUMBER(7);
    EXPECT_EQ(ISAVALIDDRAWINGOBJECTGROUPNUMBER(7), 0);
    EXPECT_EQ(ISAVALIDCELLGROUPNUMBER(7), 0);
    // Renames the group in the objects alone; the highlighted cell still carries 9, which the
    // rebuilt list shows below.
    CHANGEDRAWINGOBJECTGROUPNUMBER(9, 4);
    EXPECT_EQ((std::array{ISAVALIDDRAWINGOBJECTGROUPNUMBER(9), ISAVALIDDRAWINGOBJECTGROUPNUMBER(4)}),
              (std::array{0, 1}));
    // The validity check for cells reads a list and not the cells. Emptying it makes 9 unknown
    // although the cell still has it, and building it again from the cells brings 9 back.
    RESETCELLGROUPNUMBERARRAY();
    EXPECT_EQ(ISAVALIDCELLGROUPNUMBER(9), 0);
    CREATECELLGROUPNUMBERARRAY();
    EXPECT_EQ(ISAVALIDCELLGROUPNUMBER(9), 1);
}

TEST_F(DrawingGroups, LockToGridForAWholeGroup) {
    setObjects({{0, 2}, {0, 3}});
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(0, 1, &record);
    // Option bits 2 and 4 exclude each other. Locking the group replaces 4 with 2, unlocking
    // clears 2 without restoring 4, and the unrelated bit 1 survives both.
    record.optionBits = 4 | 1;
    SETDRAWINGOBJECTSTRUCTURE(0, 1, &record);
    SETGROUPLOCKTOGRIDVALUE(2, 1);
    GETDRAWINGOBJECTSTRUCTURE(0, 1, &record);
    EXPECT_EQ(record.optionBits, 2 | 1);
    SETGROUPLOCKTOGRIDVALUE(2, 0);
    GETDRAWINGOBJECTSTRUCTURE(0, 1, &record);
    EXPECT_EQ(record.optionBits, 1);
    GETDRAWINGOBJECTSTRUCTURE(0, 2, &record);
    EXPECT_EQ(record.optionBits, 0) << "another group";
}

TEST_F(DrawingGroups, TheSelectionMovesToTheFrontOrBackInItsOrder) {
    // In the first case objects 1 and 3 are selected and move behind 2, 4 and 5 but stay below the
    // container, 6. Status 16 does not count as selected. Both the moved and the remaining objects
    // keep their order among themselves.
    const struct {
        const char* name;
        std::vector<Object> objects;
        bool toTop;
        std::vector<int32_t> expected;
    } cases[] = {
        {"to the top, below the container", {{2}, {0}, {2}, {0}, {16}, {4, -1}}, true, {2, 4, 5, 1, 3, 6}},
        {"to the top, already last", {{0}, {2}, {2}, {4, -1}}, true, {1, 2, 3, 4}},
        {"to the top without container", {{1}, {0}, {0}}, true, {2, 3, 1}},
        {"to the bottom", {{0}, {2}, {16}, {2}, {4, -1}}, false, {2, 4, 1, 3, 5}},
        {"to the bottom, already first", {{1}, {0}}, false, {1, 2}},
    };
    for (const auto& c : cases) {
        setObjects(c.objects);
        if (c.toTop) {
            MOVEHIGHLIGHTEDDRAWINGOBJECTTOTOP();
        } else {
            MOVEHIGHLIGHTEDDRAWINGOBJECTTOBOTTOM();
        }
        EXPECT_EQ(order(), c.expected) << c.name;
    }
}

TEST_F(DrawingGroups, SwappingTwoObjects) {
    setObjects({{0}, {0}, {0}});
    // The swap works on a table passed as a number, so the same procedure serves the engine's
    // objects and an array lent by the caller.
    const int32_t table = GETDRAWINGOBJECTARRAYPTR(0);
    SWAPDRAWOBJECTSARRAYELEMENTS(table, 1, 3);
    EXPECT_EQ(order(), (std::vector<int32_t>{3, 2, 1}));
    // Elements count from 1, so 0 and 4 are both outside a table of three, and one bad index is
    // enough to cancel the swap.
    SWAPDRAWOBJECTSARRAYELEMENTS(table, 0, 2);
    SWAPDRAWOBJECTSARRAYELEMENTS(table, 2, 4);
    EXPECT_EQ(order(), (std::vector<int32_t>{3, 2, 1})) << "outside the table nothing changes";
    // A caller's array is addressed with the same numbers, so elements 1 and 2 are exchanged and
    // the group 5 moves from lent[1] to lent[2].
    std::array<DrawingObjectShort, 3> lent{};
    lent[1].group = 5;
    SWAPDRAWOBJECTSARRAYELEMENTS(GETSYMBOLDRAWEDITARRAYPTR(lent.data()), 1, 2);
    EXPECT_EQ((std::array{lent[1].group, lent[2].group}), (std::array<int16_t, 2>{0, 5}));
}

} // namespace

} // namespace drawing_groups_test
