// The data text of simulation action links: its groups counted, read,
// replaced, appended and deleted, and parsed into a panel-button record.

#include "app/documents/links/action_link_text.h"

#include "tests/support/qstring_printer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace action_link_text_test {
namespace {

using documents::ActionLinkGroup;
using documents::EditActionLinkText;

const QString kMarker = QString::fromLatin1(documents::kActionLinkMarker);
// A group is five numbers in the order class type, rung, column, side, action code; groups follow
// each other with nothing but a comma between them, so only the count of numbers tells where one
// ends.
const QString kTwoGroups = kMarker + "7,3,2,1,0,7,4,2,1,2";

// Numbers the rungs 1 to count, so that a group's rung still tells its first place after others
// were deleted.
QString groupsText(int count) {
    QStringList groups;
    for (int n = 1; n <= count; ++n) groups << QString("2,%1,1,1,0").arg(n);
    return kMarker + groups.join(',');
}

// The meaning of result hangs on the mode: 0 returns the number of groups and 3 the number after
// appending, or 0 when ten are there already. Modes 1, 2 and 4 read, replace and delete, and
// return 0 when done. A refused call returns -1.
struct EditCase {
    const char* name;
    QString data;
    int32_t mode;
    int32_t group;
    ActionLinkGroup values;
    int32_t result;
    QString after;  // empty: the data unchanged
    ActionLinkGroup valuesAfter;
};

TEST(ActionLinkTextTest, EditsGroupsByMode) {
    const ActionLinkGroup fresh{5, 9, 8, 0, 1};
    // Deleting the only group leaves five zeros, not a bare marker, so the text still holds one
    // group. An append is refused for side 2, class type 0 or a negative action, and for a text
    // whose numbers do not make whole groups, such as the three of "1,2,3". A refused edit leaves
    // both the text and the values as they were.
    const EditCase cases[] = {
        {"count", kTwoGroups, 0, 0, {}, 2, {}, {}},
        {"read group 2", kTwoGroups, 1, 2, {}, 0, {}, {7, 4, 2, 1, 2}},
        {"read group 3 out of range", kTwoGroups, 1, 3, {}, -1, {}, {}},
        {"read group 0 out of range", kTwoGroups, 1, 0, {}, -1, {}, {}},
        {"replace group 1 in place", kTwoGroups, 2, 1, fresh, 0, kMarker + "5,9,8,0,1,7,4,2,1,2", fresh},
        {"delete the first group", kTwoGroups, 4, 1, {}, 0, kMarker + "7,4,2,1,2", {}},
        {"delete the last group", kTwoGroups, 4, 2, {}, 0, kMarker + "7,3,2,1,0", {}},
        {"delete the only group", kMarker + "7,3,2,1,0", 4, 1, {}, 0, kMarker + "0,0,0,0,0", {}},
        {"append to two groups", kTwoGroups, 3, 0, fresh, 3, kTwoGroups + ",5,9,8,0,1", fresh},
        {"append to the bare marker without a comma", kMarker, 3, 0, fresh, 1, kMarker + "5,9,8,0,1", fresh},
        {"append at ten groups", groupsText(10), 3, 0, fresh, 0, {}, fresh},
        {"append position 2", kTwoGroups, 3, 0, {5, 9, 8, 2, 1}, -1, {}, {5, 9, 8, 2, 1}},
        {"append class type 0", kTwoGroups, 3, 0, {0, 9, 8, 1, 1}, -1, {}, {0, 9, 8, 1, 1}},
        {"append a negative action", kTwoGroups, 3, 0, {5, 9, 8, 1, -1}, -1, {}, {5, 9, 8, 1, -1}},
        {"three values", kMarker + "1,2,3", 0, 0, {}, -1, {}, {}},
        {"three values, append", kMarker + "1,2,3", 3, 0, fresh, -1, {}, fresh},
        {"no marker", "7,3,2,1,0", 0, 0, {}, -1, {}, {}},
        {"no marker, delete", "http://x/7,3,2,1,0", 4, 1, {}, -1, {}, {}},
        {"the bare marker has no group", kMarker, 0, 0, {}, -1, {}, {}},
        {"a lower-case marker counts", kMarker.toLower() + "7,3,2,1,0", 0, 0, {}, 1, {}, {}},
        {"a rewrite spells the marker upper-case, numbers without blanks",
         kMarker.toLower() + " 7, 3,2x,1,0", 2, 1, fresh, 0, kMarker + "5,9,8,0,1", fresh},
        {"an unknown mode", kTwoGroups, 5, 1, {}, -1, {}, {}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The call edits the text and the values in place, so it works on copies and the row stays
        // at hand for the comparison.
        QString data = c.data;
        ActionLinkGroup values = c.values;
        EXPECT_EQ(EditActionLinkText(data, c.mode, c.group, values), c.result);
        EXPECT_EQ(data, c.after.isEmpty() ? c.data : c.after);
        EXPECT_EQ(values, c.valuesAfter);
    }
}

TEST(ActionLinkTextTest, DeletingAnyGroupKeepsTheOthersInOrder) {
    for (int32_t deleted = 1; deleted <= 3; ++deleted) {
        SCOPED_TRACE(deleted);
        QString data = groupsText(3);
        ActionLinkGroup values;
        ASSERT_EQ(EditActionLinkText(data, 4, deleted, values), 0);
        const PanelButtonStructure record = documents::ParseActionLinkText(data);
        ASSERT_EQ(record.actionCount, 2);
        int32_t expectedRung = 1;
        for (size_t slot = 1; slot <= 2; ++slot, ++expectedRung) {
            // Steps over the deleted rung: with 2 deleted, slot 1 expects rung 1, then the counter
            // reaches 2 and moves on to 3 for slot 2.
            if (expectedRung == deleted) ++expectedRung;
            EXPECT_EQ(record.rungs[slot], expectedRung);
        }
    }
}

TEST(ActionLinkTextTest, ParsesGroupsIntoSlots) {
    // The record's slots count from 1, so ten groups fill slots 1 to 10 and the loop leaves slot 0
    // out.
    const PanelButtonStructure ten = documents::ParseActionLinkText(groupsText(10));
    EXPECT_EQ(ten.actionCount, 10);
    for (size_t slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(ten.rungs[slot], int32_t(slot));
        EXPECT_EQ(ten.sides[slot], 1);
        EXPECT_EQ(ten.columns[slot], 1);
        EXPECT_EQ(ten.classTypes[slot], 2);
        EXPECT_EQ(ten.actionCodes[slot], 0);
    }
    EXPECT_EQ(ten.label[0], '\0');

    // Reading is lenient about each number: a leading blank is skipped, "7x" counts as 7 and an
    // empty place as 0. The count of places still has to come out at five.
    const PanelButtonStructure read = documents::ParseActionLinkText(kMarker + " 7,7x,,1,2");
    EXPECT_EQ(read.actionCount, 1);
    EXPECT_EQ(read.classTypes[1], 7);
    EXPECT_EQ(read.rungs[1], 7);
    EXPECT_EQ(read.columns[1], 0);
    EXPECT_EQ(read.sides[1], 1);
    EXPECT_EQ(read.actionCodes[1], 2);

    // More than ten groups (never written by the program): the first ten run.
    const PanelButtonStructure eleven = documents::ParseActionLinkText(groupsText(11));
    EXPECT_EQ(eleven.actionCount, 10);
    EXPECT_EQ(eleven.rungs[10], 10);

    // Eleven numbers are two groups and one left over, which voids the whole text and not just its
    // tail. A bare marker, a missing marker and a null string give the same empty record.
    for (const QString& invalid : {kMarker + "1,2,3,4,5,6,7,8,9,10,11", kMarker, QString("2,1,1,1,0"), QString()}) {
        SCOPED_TRACE(invalid.toStdString());
        const PanelButtonStructure empty = documents::ParseActionLinkText(invalid);
        EXPECT_EQ(empty.actionCount, 0);
        EXPECT_EQ(empty.classTypes[1], 0);
    }
}

} // namespace
} // namespace action_link_text_test
