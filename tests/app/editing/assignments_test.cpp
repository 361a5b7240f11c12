// Assignment ranges, switch groups and common points: removing a child
// re-creates its parent's range at the end, higher ranges move down, and the
// full tables refuse with their messages.

#include "app/editing/assignments.h"

#include "app/base/program_state.h"
#include "platform/user/message_box.h"
#include "tests/support/diagram_builder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Cell = std::array<int32_t, 3>;

// Builds small assignment tables through the editing calls and reads the outcome back from the
// engine's global tables. The fixture sets up an 8 by 8 diagram, empty relation tables and three
// library symbols, and assign() then gives a parent coil its range of child contacts. The tests
// compare the pointer kept in a cell with the range records, since both have to be renumbered
// together when a range goes away. Because the tables are global, a test that loops over cases
// runs SetUp() again for each one.
class AssignmentsTest : public ::testing::Test {
protected:
    // Leaves the relation tables at an upper bound of 0. Ranges and records are numbered from 1,
    // which keeps 0 free to mean "no range" in a cell.
    void SetUp() override {
        LIBMAIN(0, 1, 0);
        SIZELADINDEXARRAY(8, 8);
        const DiagramSize size{8, 8};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZELADASSIGNMENTARRAY(0, 0);
        SIZELADASSIGNMENTPTRSARRAY(0, 0);
        SIZECOMMONPOINTARRAY(0, 0);
        SIZELADSWITCHGROUPARRAY(0, 0);
        m_coil = testing_support::addLibrarySymbol("Default Library", "Coil", 7, 7);
        m_contact = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
        m_commonPoint = testing_support::addLibrarySymbol("Default Library", "Common Point", 5, 6);
        // Cleared last, so that a later read with argument 2 reports what the test did and not the
        // setup.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
    }

    // A parent coil at the cell with contacts at the children's cells, as a new range at the end.
    void assign(const Cell& parent, const std::vector<Cell>& children) {
        testing_support::putSymbol(parent[0], parent[1], parent[2], m_coil);
        std::vector<LadAssignment> records;
        for (const Cell& child : children) {
            testing_support::putSymbol(child[0], child[1], child[2], m_contact);
            // The 24 matches the last number the contact symbol is registered with in SetUp().
            records.push_back(LadAssignment{child[0], child[1], child[2], 24, 0, {}, 0, 0});
        }
        editing::CreateAssignments(parent[0], parent[1], parent[2], records);
    }

    // A positive value is the range a cell owns as parent, a negative one the range it belongs to
    // as child, and 0 means neither. For range 2 the coil reads 2 and its contacts read -2. A
    // common point keeps its group number, also positive, in the same field.
    static int32_t pointerAt(const Cell& cell) { return GETLADINDEXASSIGNMENTPTR(cell[0], cell[1], cell[2]); }

    // The cells of range k's records, in table order.
    static std::vector<Cell> rangeCells(int32_t k) {
        std::vector<Cell> cells;
        // The end is the last record itself, hence the <=; a range with one child has the same
        // start and end.
        for (int32_t n = GETLADASSIGNMENTPTRSSTART(k); n <= GETLADASSIGNMENTPTRSEND(k); ++n) {
            LadAssignment record{};
            GETLADASSIGNMENTSTRUCTURE(n, &record);
            cells.push_back({record.rung, record.side, record.column});
        }
        return cells;
    }

    int32_t m_coil = 0;
    int32_t m_contact = 0;
    int32_t m_commonPoint = 0;
    platform::user::MessageBoxRecorder m_messages;
};

// At first range 1 holds a, b, c and range 2 holds d. Taking b out drops range 1, so otherParent
// slides from 2 to 1 and the parent gets a new range 2 with a and c.
TEST_F(AssignmentsTest, RemovingTheMiddleChildRecreatesTheRangeAtTheEndInTheOldOrder) {
    const Cell parent{1, 1, 1}, a{2, 1, 1}, b{2, 1, 2}, c{2, 1, 3}, otherParent{4, 1, 1}, d{5, 1, 1};
    assign(parent, {a, b, c});
    assign(otherParent, {d});
    LadIndexCell child{};
    GETLADINDEX(b[0], b[1], b[2], &child);
    // Filled in beforehand so that the zeros expected below prove a reset and not a cell that
    // never held anything.
    child.property1 = 2.5f;
    child.property2 = 1.5f;
    child.faultCode = 1;
    SETLADINDEX(b[0], b[1], b[2], &child);

    editing::RemoveFromAssignment(b[0], b[1], b[2]);

    EXPECT_EQ(pointerAt(otherParent), 1) << "the later range moved down";
    EXPECT_EQ(pointerAt(d), -1);
    EXPECT_EQ(pointerAt(parent), 2) << "the parent's range is now the last";
    EXPECT_EQ(rangeCells(2), (std::vector<Cell>{a, c}));
    EXPECT_EQ(pointerAt(a), -2);
    EXPECT_EQ(pointerAt(c), -2);
    GETLADINDEX(b[0], b[1], b[2], &child);
    EXPECT_EQ(child.assignmentPointer, 0);
    EXPECT_EQ(child.property1, 0);
    EXPECT_EQ(child.property2, 0);
    EXPECT_EQ(child.faultCode, 0) << "the defective mark goes with the assignment";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

// Three ranges with one record each. Without a, range 1 has no child left and is not made again,
// so 2 and 3 become 1 and 2, the children follow with their negative numbers, and both upper
// bounds fall from 3 to 2.
TEST_F(AssignmentsTest, RemovingAnOnlyChildLeavesTheParentWithoutARangeAndRenumbersHigherOnes) {
    const Cell parent{1, 1, 1}, a{2, 1, 1}, second{3, 1, 1}, b{3, 1, 2}, third{5, 1, 1}, c{6, 1, 1};
    assign(parent, {a});
    assign(second, {b});
    assign(third, {c});
    editing::RemoveFromAssignment(a[0], a[1], a[2]);
    EXPECT_EQ(pointerAt(parent), 0);
    EXPECT_EQ(pointerAt(a), 0);
    EXPECT_EQ(std::vector<int32_t>({pointerAt(second), pointerAt(b), pointerAt(third), pointerAt(c)}),
              std::vector<int32_t>({1, -1, 2, -2}));
    EXPECT_EQ(GETUBLADASSIGNMENTPTRS(), 2);
    EXPECT_EQ(GETUBLADASSIGNMENT(), 2);
    EXPECT_EQ(rangeCells(1), std::vector<Cell>{b});
    EXPECT_EQ(rangeCells(2), std::vector<Cell>{c});
}

// Range 2 and common-point group 2 exist side by side in the same cell field. Detaching range 1
// must turn the second coil's 2 into 1 but leave the point's 2, so renumbering cannot go by the
// value alone.
TEST_F(AssignmentsTest, DetachingARangeLeavesTheGroupNumbersOfCommonPoints) {
    const Cell parent{1, 1, 1}, a{2, 1, 1}, second{3, 1, 1}, b{3, 1, 2}, point{6, 1, 4};
    assign(parent, {a});
    assign(second, {b});
    testing_support::putSymbol(point[0], point[1], point[2], m_commonPoint);
    ASSERT_EQ(editing::AddCommonPointMember(point[0], point[1], point[2], 2), 0);
    // Points above the range about to be detached, so it has to be lowered from 2 to 1 along with
    // its parent.
    SETGLBHIGHLIGHTGROUPPTR(0, 2);

    const std::vector<LadAssignment> records = editing::DetachAssignmentGroup(parent[0], parent[1], parent[2]);

    ASSERT_EQ(records.size(), 1u);
    // The caller gets the removed records back with the child's position, although the cell itself
    // no longer points to a range.
    EXPECT_EQ((Cell{records[0].rung, records[0].side, records[0].column}), a);
    EXPECT_EQ(pointerAt(a), 0);
    EXPECT_EQ(pointerAt(second), 1);
    EXPECT_EQ(pointerAt(point), 2) << "a common point's group number is no range";
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), 1) << "the highlighted range follows its parent";
}

// The limit is an upper bound of 32669. At that bound an add returns -1, leaves bound and cell
// alone and shows one message; at 32668 it still fits and ends at 32669 without a message.
TEST_F(AssignmentsTest, FullTablesRefuseWithTheirMessage) {
    struct Case {
        const char* name;
        void (*fill)(int32_t entries);
        int32_t (*add)();
        int32_t entries;
        int32_t result;
        int32_t upperBound;
        const char* message;
    };
    // The last argument is the number expected in the cell afterwards: 3 in the assignment pointer
    // for a point, 4 in the second pointer for a switch.
    const auto addPoint = [] { return editing::AddCommonPointMember(7, 1, 7, 3); };
    const auto addSwitch = [] { return editing::AddSwitchGroupMember(7, 1, 7, 3, 4); };
    const auto fillPoints = [](int32_t n) { SIZECOMMONPOINTARRAY(n, 1); };
    const auto fillSwitches = [](int32_t n) { SIZELADSWITCHGROUPARRAY(n, 1); };
    const char* const points =
        "The maximum number of grouped common points has been reached. Additional common points cannot be added "
        "without first deleting some of the existing grouped common points.";
    const char* const switches = "The maximum number of grouped switches has been reached. Additional switches "
                                 "cannot be added without first deleting some of the existing grouped switches.";
    const Case cases[] = {
        {"a full common-point table", fillPoints, addPoint, 32669, -1, 32669, points},
        {"a common point short of the limit", fillPoints, addPoint, 32668, 0, 32669, nullptr},
        {"a full switch-group table", fillSwitches, addSwitch, 32669, -1, 32669, switches},
        {"a switch short of the limit", fillSwitches, addSwitch, 32668, 0, 32669, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share the global tables, so each starts from a new setup, and with its own
        // recorder the message count starts at 0 as well.
        SetUp();
        platform::user::MessageBoxRecorder messages;
        c.fill(c.entries);
        EXPECT_EQ(c.add(), c.result) << c.name;
        // The unary plus turns the captureless lambda into a plain function pointer, which can be
        // compared with the one stored in the case.
        const bool switchCase = c.fill == +fillSwitches;
        EXPECT_EQ(switchCase ? GETUBSWITCHGROUP() : GETUBCOMMONPOINTS(), c.upperBound) << c.name;
        const int32_t pointer = switchCase ? GETLADINDEXASSIGNMENT2PTR(7, 1, 7) : GETLADINDEXASSIGNMENTPTR(7, 1, 7);
        EXPECT_EQ(pointer, c.result == 0 ? (switchCase ? 4 : 3) : 0) << c.name;
        ASSERT_EQ(messages.requests().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(messages.requests()[0].text, c.message) << c.name;
            // The mask keeps the icon bits of the style, so the choice of buttons does not affect
            // the check.
            EXPECT_EQ(messages.requests()[0].style & 0xF0, platform::user::MB_ICONEXCLAMATION) << c.name;
        }
    }
}

// Two children are asked for against a limit of 32675. From 32675 neither fits; from 32674 the
// first takes the last place and the second keeps pointer 0. One message appears in both cases, so
// adding ends at the first refusal instead of trying the remaining children.
TEST_F(AssignmentsTest, AFullAssignmentTableStopsTheNewRangeWithItsMessage) {
    const char* const message =
        "The maximum number of assignments has been reached. Additional assignments cannot be added.";
    struct Case {
        const char* name;
        int32_t entries;
        int32_t added;
    };
    const Case cases[] = {{"no room for the first record", 32675, 0}, {"room for the first only", 32674, 1}};
    for (const Case& c : cases) {
        SetUp();
        platform::user::MessageBoxRecorder messages;
        SIZELADASSIGNMENTARRAY(c.entries, 1);
        assign({1, 1, 1}, {{2, 1, 1}, {2, 1, 2}});
        EXPECT_EQ(GETUBLADASSIGNMENT(), c.entries + c.added) << c.name;
        EXPECT_EQ(pointerAt({2, 1, 1}) != 0, c.added == 1) << c.name;
        EXPECT_EQ(pointerAt({2, 1, 2}), 0) << c.name;
        ASSERT_EQ(messages.requests().size(), 1u) << c.name;
        EXPECT_EQ(messages.requests()[0].text, message) << c.name;
    }
}

} // namespace
