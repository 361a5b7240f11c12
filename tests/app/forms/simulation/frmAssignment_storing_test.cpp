// What the assignment window's Ok stores, through the real window: a
// contact's parent, its copied description, the parent's limit, a reacting
// switch's delays, and the common-point and switch groups.

#include "tests/app/forms/simulation/assignment_window_fixture.h"

#include "app/editing/assignments.h"
#include "app/editing/undo_redo.h"

// Named: the tests are compiled in batches.
namespace assignment_storing_test {

using namespace assignment_window_fixture;
using platform::user::MB_ICONASTERISK;
using testing_support::tableDifference;

constexpr uint32_t kInformation = platform::user::MB_OK | MB_ICONASTERISK;

// The positions in the order given. Compared with childrenOf, that order counts.
std::vector<Cell> cells(std::initializer_list<Placed> placed) {
    std::vector<Cell> at;
    for (const Placed& each : placed) at.push_back(each.at);
    return at;
}

// Chooses row `row` of the tab and confirms.
std::function<void(frmAssignment&)> choose(int32_t tab, int row) {
    // Captured by value, because the step runs inside open, long after choose has returned.
    return [tab, row](frmAssignment& window) {
        // The window may already stand on the wanted tab, as one with a single tab does.
        if (window.SSTab1->Tab() != tab) AssignmentWindowTest::clickTab(window, tab);
        AssignmentWindowTest::clickRow(window, row);
        AssignmentWindowTest::clickOk(window);
    };
}

using AssignmentStoringTest = AssignmentWindowTest;

TEST_F(AssignmentStoringTest, ContactGivenToARelayBecomesItsChildWithACopyOfItsDescription) {
    // Gives undo something to lose, so that the 0 found after Ok shows that the store dropped it.
    editing::SaveUndoSnapshot(1);
    ASSERT_NE(Program().tables.UndoCaptions.currentKind, 0);
    open(kContact, 0, {choose(kStandardRelaysTab, 0)});
    // The first parent in an empty table gets number 1, and its child therefore -1.
    ASSERT_EQ(pointer(kRelayA), 1);
    EXPECT_EQ(pointer(kContact), -1);
    const LadAssignment record = assignmentOf(kContact);
    EXPECT_EQ((Cell{record.rung, record.side, record.column}), kContact.at);
    EXPECT_EQ(record.symbolClass, kContact.symbolClass);
    EXPECT_EQ(record.key, 0);
    // A new entry with the relay's text, not the relay's own.
    const int32_t copied = cellOf(kContact).descriptionText;
    EXPECT_NE(copied, cellOf(kRelayA).descriptionText);
    EXPECT_EQ(description(copied), description(cellOf(kRelayA).descriptionText));
    // One edit: the diagram is modified and undo no longer fits it.
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
    // The highlight names the parent's number; type 1 goes with parents and their children, type 2
    // with common point groups.
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), 1);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPTYPES(0), 1);

    // Given to relay B, it leaves relay A and keeps the description it now has.
    open(kContact, 0, {choose(kStandardRelaysTab, 1)});
    // The contact was relay A's only child, so relay A is no parent any more and goes back to 0.
    EXPECT_EQ(pointer(kRelayA), 0);
    EXPECT_EQ(childrenOf(kRelayB), cells({kContact}));
    EXPECT_EQ(pointer(kContact), -pointer(kRelayB));
    EXPECT_EQ(cellOf(kContact).descriptionText, copied);
    EXPECT_TRUE(m_messages->requests().empty());
}

TEST_F(AssignmentStoringTest, ContactWithItsOwnDescriptionKeepsIt) {
    const int32_t own = cellOf(kOwnContact).descriptionText;
    open(kOwnContact, 0, {choose(kStandardRelaysTab, 0)});
    EXPECT_EQ(pointer(kOwnContact), -pointer(kRelayA));
    // The index is compared as well as the text, as a copy with the same words would have another
    // index.
    EXPECT_EQ(cellOf(kOwnContact).descriptionText, own);
    EXPECT_EQ(description(own), "OWN");
}

TEST_F(AssignmentStoringTest, RowOptionFollowsTheParentsClass) {
    struct Case {
        const char* name;
        int32_t tab;
        Placed parent;
        int32_t key;
    };
    const Case cases[] = {
        {"standard relay", kStandardRelaysTab, kRelayA, 0},
        {"interval relay", kIntervalRelaysTab, kIntervalRelay, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The same contact goes through both cases, so the second one also takes it away from
        // relay A, and its key has to change from 0 to 1.
        open(kContact, 0, {choose(each.tab, 0)});
        EXPECT_EQ(pointer(kContact), -pointer(each.parent));
        EXPECT_EQ(assignmentOf(kContact).key, each.key);
    }
}

// The engine appends only to the last parent: an earlier one is moved to the
// end with its children, which stay sorted, and renumbered.
TEST_F(AssignmentStoringTest, ParentThatIsNotLastMovesToTheEndWithItsChildren) {
    // Given in the wrong order on purpose, the later contact first, so that the sorted list below
    // must come from the store. Relay A becomes parent 1 and relay B parent 2.
    assignDirectly(kLateContact, kRelayA);
    assignDirectly(kContact, kRelayA);
    assignDirectly(kOwnContact, kRelayB);
    ASSERT_EQ(pointer(kRelayA), 1);
    open(kEarlyContact, 0, {choose(kStandardRelaysTab, 0)});
    // Relay A has gone to the end, so relay B moves up from 2 to 1 and its contact from -2 to -1.
    EXPECT_EQ(pointer(kRelayB), 1);
    EXPECT_EQ(childrenOf(kRelayB), cells({kOwnContact}));
    EXPECT_EQ(pointer(kOwnContact), -1);
    ASSERT_EQ(pointer(kRelayA), 2);
    EXPECT_EQ(childrenOf(kRelayA), cells({kContact, kEarlyContact, kLateContact}));
    for (const Placed& child : {kContact, kEarlyContact, kLateContact}) EXPECT_EQ(pointer(child), -2);
    // The highlight follows relay A to its new number, 2; its old number now belongs to relay B.
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), 2);
}

// A refusal decides before anything is taken apart: the contact keeps the
// relay it had.
TEST_F(AssignmentStoringTest, PushButtonAtItsLimitRefusesAThirdContactChangingNothing) {
    setContactLimit(kPushButton, 2);
    // The push button gets both contacts before relay A gets one, since assignDirectly can add
    // only to the last parent. It is then full at 2, and kLateContact has a relay it could lose.
    assignDirectly(kContact, kPushButton);
    assignDirectly(kOwnContact, kPushButton);
    assignDirectly(kLateContact, kRelayA);
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    const testing_support::DiagramTables before = dump();
    open(kLateContact, 0, {choose(kPushbuttonsTab, 0)});
    ASSERT_EQ(m_messages->requests().size(), 1u);
    EXPECT_EQ(m_messages->requests()[0].text,
              "This item has reached it's maximum of 2 contact(s). Additional contacts may not be added.");
    EXPECT_EQ(m_messages->requests()[0].style, kInformation);
    // An empty difference covers the highlight and the descriptions too, not only the assignments.
    EXPECT_EQ(tableDifference(before, dump()), "");

    // A contact of the push button chosen again is not counted against it.
    open(kContact, 0, {choose(kPushbuttonsTab, 0)});
    // Still the one message from the first attempt: choosing the same parent again raised no
    // second refusal.
    EXPECT_EQ(m_messages->requests().size(), 1u);
    EXPECT_EQ(childrenOf(kPushButton), cells({kContact, kOwnContact}));
}

TEST_F(AssignmentStoringTest, ReactingSwitchStoresItsDelaysAndReopensWithThem) {
    open(kSwitch, 0, {[](frmAssignment& window) {
             clickRow(window, 0);
             const char* entries[] = {"1", "2", "3", "50"};
             for (size_t box = 0; box < 4; ++box) typeInto(window.ActivationDelay->Boxes[box], entries[box]);
             QTest::mouseClick(window.SSCheck1, Qt::LeftButton);
             clickOk(window);
         }});
    EXPECT_EQ(pointer(kSwitch), -pointer(kHorn));
    // The four boxes make one number of seconds: 1 * 3600 + 2 * 60 + 3 + 50 / 100 = 3723.5.
    EXPECT_FLOAT_EQ(cellOf(kSwitch).property1, 3723.5f);
    // With SSCheck1 ticked, the second delay holds this value instead of a time. On reopening it
    // comes back as a ticked box and four disabled zeros, not as a number. It is exact in a float,
    // so a plain comparison will do.
    EXPECT_EQ(cellOf(kSwitch).property2, -999999.0f);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), pointer(kHorn));
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPTYPES(0), 1);
    open(kSwitch, 0, {[](frmAssignment& window) {
             EXPECT_EQ(selectedRow(window), 0);
             EXPECT_TRUE(window.SSCheck1->isChecked());
             EXPECT_TRUE(window.SSCheck1->isEnabled());
             EXPECT_FALSE(window.DeactivationDelay->isEnabled());
             for (size_t box = 0; box < 4; ++box) EXPECT_EQ(window.DeactivationDelay->Boxes[box]->text(), "0");
             EXPECT_EQ(window.ActivationDelay->Boxes[3]->text(), "50");
             clickCancel(window);
         }});
}

TEST_F(AssignmentStoringTest, CommonPointJoinsItsParentsGroupAndStaysWhenChosenAgain) {
    // Row 0 is kCommonPoint2, which has no group yet, so the choice creates group 1 and puts both
    // points in it.
    open(kCommonPoint, 0, {choose(0, 0)});
    EXPECT_EQ(pointer(kCommonPoint), 1);
    EXPECT_EQ(pointer(kCommonPoint2), 1);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(0), 1);
    EXPECT_EQ(GETGLBHIGHLIGHTGROUPTYPES(0), 2);

    ACCESSDIAGRAMMODIFIEDFLAG(0);
    // Set to 0 before the dump, so that a second Ok that wrote the highlight again would show up
    // as a difference.
    SETGLBHIGHLIGHTGROUPPTR(0, 0);
    const testing_support::DiagramTables before = dump();
    open(kCommonPoint, 0, {[](frmAssignment& window) {
             EXPECT_EQ(window.SSPanel1[2]->text(), "Group 1");
             // Group number, an asterisk for the group the point is in, the description and the
             // position of the other point.
             EXPECT_EQ(rows(window)[0], "1* |No Description|6,4,Horizontal");
             EXPECT_EQ(selectedRow(window), 0);
             clickOk(window);
         }});
    EXPECT_EQ(tableDifference(before, dump()), "");
}

TEST_F(AssignmentStoringTest, NewGroupTakesTheSmallestFreeNumber) {
    // Puts the other two points into group 1 without the window, so that number is taken.
    for (const Placed& member : {kCommonPoint3, kCommonPoint4}) {
        ASSERT_EQ(editing::AddCommonPointMember(member.at.rung, member.at.side, member.at.column, 1), 0);
    }
    // The members went straight into the table, so it is sorted by hand before the window works
    // with it.
    SORTCOMMONPOINTS();
    open(kCommonPoint, 0, {choose(0, 0)});
    // 1 is in use, so the new group becomes 2 and the existing one keeps its number.
    EXPECT_EQ(pointer(kCommonPoint), 2);
    EXPECT_EQ(pointer(kCommonPoint2), 2);
    EXPECT_EQ(pointer(kCommonPoint3), 1);

    // Set type 1 opens switch grouping. Its groups are kept in a second pointer of the cell and
    // numbered on their own: the first is 1 although common point groups 1 and 2 exist.
    open(kSwitch, 1, {choose(0, 0)});
    EXPECT_EQ(GETLADINDEXASSIGNMENT2PTR(kSwitch.at.rung, kSwitch.at.side, kSwitch.at.column), 1);
    EXPECT_EQ(GETLADINDEXASSIGNMENT2PTR(kOtherSwitch.at.rung, kOtherSwitch.at.side, kOtherSwitch.at.column), 1);
}

} // namespace assignment_storing_test
