// Common-point groups and switch groups through their exports: sorting and
// renumbering, dissolving a group left with one member, leading a switch
// group with an assigned member, and the lookups.

#include "tests/engine/model/source_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace source_fixture;

// The exports of one kind of group, so one test body serves both.
struct GroupApi {
    const char* name;
    // Resizes the table to n while keeping what is there, so members have to be added in ascending
    // order: setting member 2 after member 5 would cut the table back to 2.
    void (*setMember)(int32_t n, const Cell& cell);
    int32_t (*upperBound)();
    // Gives the first and last member index of group n.
    void (*getRange)(int32_t n, RangePair* range);
    int32_t (*rangeUpperBound)();
    int32_t (*groupOfCell)(int32_t rung, int32_t side, int32_t column);
    // The group number is held by the grid cell; the member record carries the position that leads
    // to that cell.
    void (*setGroupOfCell)(int32_t rung, int32_t side, int32_t column, int32_t group);
    void (*sort)();
    void (*deleteMember)(int32_t rung, int32_t side, int32_t column);
    void (*updatePosition)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    // Returns 0 where no member is recorded, which is unambiguous because members count from 1.
    int32_t (*indexNumber)(int32_t rung, int32_t side, int32_t column);
    int32_t (*firstIndex)(int32_t group);
    int32_t (*total)(int32_t group);
    // The lowest group number not in use, not the highest plus one.
    int32_t (*nextNumber)();
};

// For common points the group number sits in the cell's assignment pointer.
const GroupApi kCommonPoints = {
    "common points",
    [](int32_t n, const Cell& cell) {
        SIZECOMMONPOINTARRAY(n, 1);
        const CommonPoint member{cell[0], cell[1], cell[2]};
        SETCOMMONPOINTSTRUCTURE(n, &member);
    },
    GETUBCOMMONPOINTS, GETCOMMONPOINTPTRSTRUCTURE, GETUBCOMMONPOINTPTR, GETLADINDEXASSIGNMENTPTR,
    SETLADINDEXASSIGNMENTPTR, SORTCOMMONPOINTS, DELETECOMMONPOINTGROUPMEMBER, UPDATECOMMONPOINTPOSITION,
    GETCOMMONPOINTINDEXNUMBER, GETCOMMONPOINTGROUPFIRSTINDEX, GETCOMMONPOINTGROUPTOTAL,
    GETCOMMONPOINTNEXTGROUPNUMBER,
};

// Switch groups use the cell's second assignment pointer, which leaves the first one free to say
// whether the switch itself is assigned.
const GroupApi kSwitchGroups = {
    "switch groups",
    [](int32_t n, const Cell& cell) {
        SIZELADSWITCHGROUPARRAY(n, 1);
        const LadSwitchGroup member{40, cell[0], cell[1], cell[2]};
        SETLADSWITCHGROUPSTRUCTURE(n, &member);
    },
    GETUBSWITCHGROUP, GETLADSWITCHPTRSSTRUCTURE, GETUBSWITCHGROUPPTRS, GETLADINDEXASSIGNMENT2PTR,
    SETLADINDEXASSIGNMENT2PTR, SORTSWITCHGROUP, DELETESWITCHGROUPMEMBER, UPDATESWITCHGROUPPOSITION,
    GETSWITCHGROUPINDEXNUMBER, GETSWITCHGROUPFIRSTINDEX, GETSWITCHGROUPTOTAL, GETSWITCHGROUPNEXTGROUPNUMBER,
};

const GroupApi* const kKinds[] = {&kCommonPoints, &kSwitchGroups};

// Members 1..n in the cells (1, 1, k), carrying the group numbers given.
void addMembers(const GroupApi& api, const std::vector<int32_t>& groups) {
    for (size_t k = 0; k < groups.size(); ++k) {
        // Member number and column are the same at the start, so the column lists in the tests can
        // be read as original member numbers.
        const int32_t column = static_cast<int32_t>(k) + 1;
        api.setMember(column, {1, 1, column});
        api.setGroupOfCell(1, 1, column, groups[k]);
    }
}

// Turns indexNumber around: for each member index it looks for the column in rung 1, side 1 that
// reports it. A member moved to another rung adds no entry, so the result can be shorter than
// upperBound.
std::vector<int32_t> memberColumns(const GroupApi& api) {
    std::vector<int32_t> columns;
    for (int32_t n = 1; n <= api.upperBound(); ++n) {
        // The limit of 8 matches the column count that the tests pass to makeGrid and has to grow
        // with it.
        for (int32_t column = 1; column <= 8; ++column) {
            if (api.indexNumber(1, 1, column) == n) columns.push_back(column);
        }
    }
    return columns;
}

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

Ranges ranges(const GroupApi& api) {
    Ranges pairs;
    for (int32_t n = 1; n <= api.rangeUpperBound(); ++n) {
        RangePair pair{};
        api.getRange(n, &pair);
        pairs.emplace_back(pair.first, pair.last);
    }
    return pairs;
}

std::vector<int32_t> cellGroups(const GroupApi& api, int32_t columns) {
    std::vector<int32_t> groups;
    for (int32_t column = 1; column <= columns; ++column) groups.push_back(api.groupOfCell(1, 1, column));
    return groups;
}

TEST(RelationGroups, SortingOrdersByGroupAndRenumbersDensely) {
    for (const GroupApi* api : kKinds) {
        makeGrid(3, 8);
        // Sorting puts the 0 in column 3 first, then group 3 (columns 2 and 5), then group 7
        // (columns 1 and 4), keeping the order within each group. Groups 3 and 7 become 1 and 2,
        // while 0 stays 0. With the 0 member at index 1, the ranges start at index 2.
        addMembers(*api, {7, 3, 0, 7, 3});
        api->sort();
        EXPECT_EQ(memberColumns(*api), (std::vector<int32_t>{3, 2, 5, 1, 4})) << api->name;
        EXPECT_EQ(cellGroups(*api, 5), (std::vector<int32_t>{2, 1, 0, 2, 1})) << api->name;
        EXPECT_EQ(ranges(*api), (Ranges{{2, 3}, {4, 5}})) << api->name << ": the 0 member leads, in no range";
        // Counted from the cells for common points, from the ranges for switch groups.
        for (int32_t group : {1, 2}) EXPECT_EQ(api->total(group), 2) << api->name;
        EXPECT_EQ(api->firstIndex(2), 4) << api->name;
        EXPECT_EQ(api->firstIndex(3), 0) << api->name;
        EXPECT_EQ(api->indexNumber(1, 1, 6), 0) << api->name;
    }
}

TEST(RelationGroups, DeletingFromATwoMemberGroupDissolvesIt) {
    for (const GroupApi* api : kKinds) {
        makeGrid(3, 8);
        addMembers(*api, {1, 2, 1, 2, 2});
        // Group 1 has columns 1 and 3. Removing column 1 would leave column 3 alone, so that
        // member goes too and its cell returns to 0: five members become three. Group 2 is then
        // renumbered to 1 and fills the single range 1 to 3.
        api->deleteMember(1, 1, 1);
        EXPECT_EQ(api->upperBound(), 3) << api->name;
        EXPECT_EQ(cellGroups(*api, 5), (std::vector<int32_t>{0, 1, 0, 1, 1})) << api->name;
        EXPECT_EQ(memberColumns(*api), (std::vector<int32_t>{2, 4, 5})) << api->name;
        EXPECT_EQ(ranges(*api), (Ranges{{1, 3}})) << api->name;

        api->deleteMember(1, 1, 4);  // a group of three keeps two
        EXPECT_EQ(memberColumns(*api), (std::vector<int32_t>{2, 5})) << api->name;
        EXPECT_EQ(api->groupOfCell(1, 1, 4), 0) << api->name;
        api->deleteMember(1, 1, 7);  // no member there
        EXPECT_EQ(api->upperBound(), 2) << api->name;
    }
}

TEST(RelationGroups, NextGroupNumberFillsTheFirstGapAndPositionsMove) {
    for (const GroupApi* api : kKinds) {
        makeGrid(3, 8);
        EXPECT_EQ(api->nextNumber(), 1) << api->name;
        addMembers(*api, {1, 3, 1, 3});
        // Groups 1 and 3 are in use, so the gap at 2 is taken before 4.
        EXPECT_EQ(api->nextNumber(), 2) << api->name;
        // The arguments are the old rung, side and column, then the new ones. The member keeps
        // index 2; only its position changes.
        api->updatePosition(1, 1, 2, 3, 1, 2);
        EXPECT_EQ(api->indexNumber(3, 1, 2), 2) << api->name;
        EXPECT_EQ(api->indexNumber(1, 1, 2), 0) << api->name;
        api->updatePosition(2, 1, 2, 2, 1, 3);  // nothing recorded there
        // Member 2 now lies in rung 3, out of reach of memberColumns, which is why column 2 is
        // absent.
        EXPECT_EQ(memberColumns(*api), (std::vector<int32_t>{1, 3, 4})) << api->name;
    }
}

TEST(RelationGroups, AnAssignedSwitchLeadsItsGroup) {
    struct Case {
        const char* name;
        std::vector<int32_t> assigned;  // assignment pointers of the cells (1, 1, 1..4)
        std::vector<int32_t> order;     // member columns after the sort
        int32_t firstAssigned;
    };
    // Any non-zero pointer counts as assigned, so -2 does as well as 5. The leader changes places
    // with the first member instead of pushing the others along: {1, 2, 3, 4} becomes {3, 2, 1,
    // 4}. An assigned first member does not hold its place when the third is assigned too.
    const Case cases[] = {
        {"none assigned", {0, 0, 0, 0}, {1, 2, 3, 4}, 0},
        {"third assigned", {0, 0, -2, 0}, {3, 2, 1, 4}, 1},
        {"first and third assigned", {5, 0, -2, 0}, {3, 2, 1, 4}, 1},
        {"first assigned only", {5, 0, 0, 0}, {1, 2, 3, 4}, 1},
    };
    for (const Case& c : cases) {
        makeGrid(3, 8);
        addMembers(kSwitchGroups, {1, 1, 1, 1});
        for (int32_t column = 1; column <= 4; ++column) {
            // Has to precede the sort, which reads these pointers to choose the leader. The group
            // numbers are untouched, as switch groups keep them in the other pointer.
            SETLADINDEXASSIGNMENTPTR(1, 1, column, c.assigned[static_cast<size_t>(column - 1)]);
        }
        SORTSWITCHGROUP();
        EXPECT_EQ(memberColumns(kSwitchGroups), c.order) << c.name;
        // After the sort the result is 0 with nothing assigned and 1 in the other cases, where an
        // assigned member stands at index 1.
        EXPECT_EQ(ISANYMEMBEROFSWITCHGROUPASSIGNED(1), c.firstAssigned) << c.name;
    }
}

} // namespace
