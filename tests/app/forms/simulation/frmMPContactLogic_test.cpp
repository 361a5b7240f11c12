// The multi-position contact logic window through its real window, opened by
// the symbol menu's "Contact Configuration..." command on control heads of
// the shipped Default Library with contacts assigned.

#include "app/forms/simulation/frmMPContactLogic.h"

#include "app/base/record_packers.h"
#include "app/editing/symbol_commands.h"
#include "app/editing/undo_redo.h"
#include "tests/support/deadline.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/modal_script.h"
#include "tests/support/shipped_library_symbols.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

// Its own namespace: the test program compiles its files in batches.
namespace mp_contact_logic_test {

using shell::Program;
using testing_support::ModalScript;
using Window = frmMPContactLogic;

// Filled by position as rung, side, column, whereas the window's list prints rung, column and then
// the side in words. The cell {4, 0, 2} is therefore expected as "4,2,Vertical", and side 1 as
// Horizontal.
struct Cell {
    int32_t rung;
    int32_t side;
    int32_t column;
};

// Default Library entries.
constexpr int32_t kNormallyOpen = 1;      // class 24
// recordOf gives class 23 to any entry that is not kNormallyOpen, so a further kind of contact
// would need its own class there.
constexpr int32_t kNormallyClosed = 2;    // class 23
constexpr int32_t kTwoPositions = 52;     // class 37
constexpr int32_t kThreePositions = 53;   // class 38
constexpr int32_t kEightPositions = 58;   // class 43
constexpr int32_t kOffContact = 59;       // class 44: three positions

// configure passes this class type for whichever head it is given, while the symbol class is
// looked up from the cell.
constexpr int32_t kHeadClassType = 19;
constexpr int32_t kContactConfiguration = 22;

// A contact of a head with the position values of its assignment record.
struct Contact {
    Cell at;
    int32_t entry;
    const char* description;
    // In the first value bit n - 1 stands for position n, so 0b101 means active in positions 1 and
    // 3. The window changes that value alone, and the other four must come through as they were.
    std::array<int32_t, 5> positions;
};

class MPContactLogicTest : public testing_support::DesignInputTest {
protected:
    // The script is made after the base fixture is up. The flag is cleared last, so that preparing
    // the diagram does not count as a change, and the array is sized to take the bare head on rung
    // 8.
    void SetUp() override {
        DesignInputTest::SetUp();
        m_script = std::make_unique<ModalScript>();
        SIZELADINDEXARRAY(8, 8);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        QDir().mkpath("/tmp/shots");
    }
    // The reverse of SetUp: the script goes first, while the fixture it was made under still
    // stands.
    void TearDown() override {
        m_script.reset();
        DesignInputTest::TearDown();
    }

    // The symbol is placed before its texts. The description may hold line breaks and trailing
    // spaces, which the window is expected to leave out when it shows it.
    static void put(const Cell& at, int32_t entry, const char* description) {
        testing_support::putSymbol(at.rung, at.side, at.column, testing_support::DefaultLibrarySymbol(entry));
        testing_support::putTexts(at.rung, at.side, at.column, description);
    }
    // Fields that are not set here stay zero through the empty initialiser. The rung, side and
    // column are the contact's own, not the head's, and assignmentOf later finds the record by
    // them.
    static LadAssignment recordOf(const Contact& contact) {
        LadAssignment record{};
        record.rung = contact.at.rung;
        record.side = contact.at.side;
        record.column = contact.at.column;
        record.symbolClass = contact.entry == kNormallyOpen ? 24 : 23;
        std::copy(contact.positions.begin(), contact.positions.end(), record.positionBits);
        return record;
    }
    // The head with its contacts, made the diagram's last parent.
    static void putHead(const Cell& at, int32_t entry, const char* description, const std::vector<Contact>& contacts) {
        put(at, entry, description);
        for (size_t n = 0; n < contacts.size(); ++n) {
            put(contacts[n].at, contacts[n].entry, contacts[n].description);
            const LadAssignment record = recordOf(contacts[n]);
            // The first contact creates the assignment and names the head. The later ones are
            // appended without naming it, so they go to the head made last. For that reason a head
            // must get all its contacts before the next head is put in.
            if (n == 0) {
                CREATEFIRSTASSIGNMENT(at.rung, at.side, at.column, &record);
            } else {
                ASSERT_EQ(APPENDASSIGNMENT(&record), 0);
            }
        }
    }
    // Looks the record up by the contact's own cell and returns a copy, so a test can keep one
    // from before the window and compare it with one from after.
    static LadAssignment assignmentOf(const Cell& child) {
        LadAssignment record{};
        GETLADASSIGNMENTSTRUCTURE(GETASSIGNMENTINDEXFROMCHILDPOSITION(child.rung, child.side, child.column), &record);
        return record;
    }

    // "Contact Configuration..." chosen on the head's symbol menu, while the
    // script drives the window.
    void configure(const Cell& head) {
        LadIndexCell cell{};
        GETLADINDEX(head.rung, head.side, head.column, &cell);
        const int32_t symbolClass = GETLADSYMBOLCLASS(GETLADINDEXSYMBOLPTR(head.rung, head.side, head.column));
        // Runs the steps queued with then(), so a test must queue its step before it calls
        // configure. The references in the function are good because it is run within this call.
        m_script->runGuarded([&head, &cell, symbolClass] {
            editing::ExecuteSymbolCommand(kContactConfiguration, 0, head.rung, head.side, head.column,
                                          shell::PackLadderCell(cell).value(), cell.frame, kHeadClassType,
                                          symbolClass);
        });
    }
    // The step runs later, when the window appears, so it is moved into the stored function
    // instead of being referred to. References that a test's own step captures must still be alive
    // when configure runs.
    void then(std::function<void(Window&)> step) {
        m_script->then<Window>([step = std::move(step)](Window& window) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
            step(window);
        });
    }

    // The shown position columns.
    static int shownPositions(const Window& window) {
        int shown = 0;
        // Columns 0 and 1 hold the description and the place, so position p is column p + 1.
        // Positions the head lacks are hidden and not removed, which is why the count skips hidden
        // columns.
        for (int column = 2; column < window.ctList1->columnCount(); ++column) {
            if (!window.ctList1->isColumnHidden(column)) ++shown;
        }
        return shown;
    }
    // Each row as "description|place|ticks", a tick "x" and no tick "-" per shown position.
    static QStringList rows(const Window& window) {
        const QTableWidget& list = *window.ctList1;
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row) {
            QString ticks;
            for (int column = 2; column < list.columnCount(); ++column) {
                // Hidden columns are left out, so the string is as long as the head has positions:
                // 0b110 on a head of three gives "-xx".
                if (!list.isColumnHidden(column)) ticks += list.item(row, column)->checkState() == Qt::Checked ? "x" : "-";
            }
            texts << list.item(row, 0)->text() + "|" + list.item(row, 1)->text() + "|" + ticks;
        }
        return texts;
    }
    // Clicks the description, so the row is selected without any tick being changed. The item's
    // rectangle is in viewport coordinates, so the event has to go to the viewport and not to the
    // table.
    static void clickRow(Window& window, int row) {
        QTableWidget* list = window.ctList1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
    }
    // The position counts from 1, and adding 1 skips the two text columns. The click toggles the
    // tick, so what it leads to depends on the state before.
    static void clickTick(Window& window, int row, int position) {
        QTableWidget* list = window.ctList1;
        const QRect cell = list->visualItemRect(list->item(row, 1 + position));
        // The check box lies at the cell's left.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
    }
    // Set All and Clear All must be enabled or disabled together, so the two are compared here and
    // one of them answers for both.
    static bool setButtonsEnabled(const Window& window) {
        EXPECT_EQ(window.Command2[0]->isEnabled(), window.Command2[1]->isEnabled());
        return window.Command2[0]->isEnabled();
    }

    // Held by pointer so that SetUp and TearDown decide when it exists, inside the life of the
    // base fixture.
    std::unique_ptr<ModalScript> m_script;
};

constexpr Cell kHead2{1, 1, 1};
constexpr Cell kHead3{3, 1, 1};
constexpr Cell kHead8{6, 1, 1};
constexpr Cell kBareHead{8, 1, 1};
// The first contact also has bit 2 set, a third position that this head does not have. The list
// must show "x-" for it and not a third tick.
const std::vector<Contact> kContacts2 = {
    {{1, 1, 3}, kNormallyOpen, "CR A", {0b101, 0, 0, 0, 0}},
    {{2, 1, 3}, kNormallyClosed, "", {0b010, 0, 0, 0, 0}},
};
// AUTO carries a fourth bit on a head of three positions. It is not shown, yet Clear All has to
// remove it as well.
const std::vector<Contact> kContacts3 = {
    {{3, 1, 4}, kNormallyOpen, "OFF", {0b001, 0, 0, 0, 0}},
    {{4, 0, 2}, kNormallyOpen, "HAND\r\nRUN  ", {0b110, 0, 0, 0, 0}},
    {{4, 1, 5}, kNormallyClosed, "AUTO", {0b1111, 0, 0, 0, 0}},
};
// Bits 0, 2, 5 and 7 are set, so positions 1, 3, 6 and 8 are ticked: "x-x--x-x". This uses the
// lowest and the highest of the eight positions.
const std::vector<Contact> kContacts8 = {
    {{6, 1, 3}, kNormallyOpen, "STEP", {0b10100101, 0, 0, 0, 0}},
};

TEST_F(MPContactLogicTest, TheListShowsEachContactWithTheHeadsPositionsTicked) {
    // All three heads are in the diagram at once, so each window must pick out the contacts of its
    // own head and not list the others'.
    putHead(kHead2, kTwoPositions, "SS1\r\nMAIN  ", kContacts2);
    putHead(kHead3, kOffContact, "", kContacts3);
    putHead(kHead8, kEightPositions, "SS8", kContacts8);
    struct Case {
        const char* name;
        Cell head;
        QString description;
        QString count;
        int positions;
        QStringList rows;
    };
    // The expected texts cover the edge cases: "SS1\r\nMAIN  " loses its line break and trailing
    // spaces, an empty text becomes "<No Description>", and a single contact is counted in the
    // singular.
    const Case cases[] = {
        {"two positions, a tick beyond them dropped", kHead2, "SS1MAIN", "2 Contacts Assigned", 2,
         {"CR A|1,3,Horizontal|x-", "<No Description>|2,3,Horizontal|-x"}},
        {"class 44: three positions", kHead3, "<No Description>", "3 Contacts Assigned", 3,
         {"OFF|3,4,Horizontal|x--", "HANDRUN|4,2,Vertical|-xx", "AUTO|4,5,Horizontal|xxx"}},
        {"eight positions", kHead8, "SS8", "1 Contact Assigned", 8, {"STEP|6,3,Horizontal|x-x--x-x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step must close the window itself, which it does with Cancel at its end. The
        // reference to the case holds because configure runs within the same round of the loop.
        then([&c](Window& window) {
            EXPECT_EQ(window.windowTitle(), "Multi-Position Switch Contact Configuration");
            EXPECT_EQ(window.SSPanel1[0]->text(), "Control Head:");
            EXPECT_EQ(window.SSPanel1[1]->text(), c.description);
            EXPECT_EQ(window.SSPanel1[2]->text(), c.count);
            EXPECT_EQ(window.SSPanel1[3]->text(), "Contacts");
            EXPECT_EQ(window.SSPanel1[4]->text(), QString("Selector Positions (%1 total)").arg(c.positions));
            EXPECT_EQ(shownPositions(window), c.positions);
            EXPECT_EQ(rows(window), c.rows);
            EXPECT_FALSE(setButtonsEnabled(window)) << "no row selected";
            EXPECT_EQ(window.PRV_FormLoaded, 1);
            window.grab().save(QString("/tmp/shots/frmMPContactLogic_%1_positions.png").arg(c.positions));
            window.Command1[1]->click();
        });
        configure(c.head);
    }
}

TEST_F(MPContactLogicTest, AHeadWithoutContactsShowsAnEmptyListAndOkStoresNothing) {
    // Another head with contacts is put in first, so the bare head's empty list cannot come from a
    // diagram that has no assignments at all.
    putHead(kHead2, kTwoPositions, "SS1", kContacts2);
    put(kBareHead, kThreePositions, "SS3");
    // The whole set of tables is exported before and after, so a change made by Ok to any exported
    // table is caught, not just one to this head. An empty difference means the two are equal.
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    then([](Window& window) {
        EXPECT_EQ(window.SSPanel1[2]->text(), "No Contacts Assigned");
        EXPECT_EQ(window.SSPanel1[4]->text(), "Selector Positions (3 total)");
        EXPECT_EQ(window.ctList1->rowCount(), 0);
        EXPECT_FALSE(setButtonsEnabled(window));
        window.Command1[0]->click();
    });
    configure(kBareHead);
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
}

TEST_F(MPContactLogicTest, SetAllAndClearAllWorkOnTheSelectedRowsShownPositions) {
    putHead(kHead3, kOffContact, "SS3", kContacts3);
    // Three edits that end differently: OFF goes from 001 to all three positions, AUTO is cleared,
    // and HAND RUN, which had positions 2 and 3, gets position 1 by a single tick.
    then([](Window& window) {
        clickRow(window, 0);
        EXPECT_TRUE(setButtonsEnabled(window));
        window.Command2[0]->click();
        clickRow(window, 2);
        window.Command2[1]->click();
        clickTick(window, 1, 1);
        EXPECT_EQ(rows(window), (QStringList{"OFF|3,4,Horizontal|xxx", "HANDRUN|4,2,Vertical|xxx",
                                             "AUTO|4,5,Horizontal|---"}));
        // The two buttons work on the selected row, so they must be disabled again once no row is
        // selected. The edits already made stay in the list and are stored by Ok.
        window.ctList1->clearSelection();
        EXPECT_FALSE(setButtonsEnabled(window));
        window.grab().save("/tmp/shots/frmMPContactLogic_set.png");
        window.Command1[0]->click();
    });
    configure(kHead3);
    // Set All must give 0b111, not all eight bits, because the ticks are set in the shown columns
    // alone.
    EXPECT_EQ(assignmentOf(kContacts3[0].at).positionBits[0], 0b111) << "only the head's three positions";
    EXPECT_EQ(assignmentOf(kContacts3[1].at).positionBits[0], 0b111);
    EXPECT_EQ(assignmentOf(kContacts3[2].at).positionBits[0], 0) << "the fourth bit, no position, cleared too";
}

TEST_F(MPContactLogicTest, OkAfterClearAllStoresAContactActiveInNoPositionAndLeavesUndoBehind) {
    std::vector<Contact> contacts = kContacts2;
    // The four further values differ from zero and from one another, so a store that clears or
    // shifts them would show up in the comparison of the whole record.
    contacts[0].positions = {0b11, 5, 6, 7, 9};
    putHead(kHead2, kTwoPositions, "SS1", contacts);
    // The expected record is read back from the diagram after the head was put in, not built by
    // hand, so whatever else the stored record holds is part of the comparison. Just its first
    // value is then set to 0.
    LadAssignment expected = assignmentOf(contacts[0].at);
    expected.positionBits[0] = 0;
    const LadAssignment untouched = assignmentOf(contacts[1].at);
    // Gives undo something to hold, so that the check for 0 at the end proves that Ok dropped it.
    editing::SaveUndoSnapshot(1);
    ASSERT_NE(Program().tables.UndoCaptions.currentKind, 0);
    then([](Window& window) {
        clickRow(window, 0);
        window.Command2[1]->click();
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "nothing is stored before Ok";
        window.Command1[0]->click();
    });
    configure(kHead2);
    const LadAssignment stored = assignmentOf(contacts[0].at);
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0) << "only bits 0 to 7 of the first value change";
    // The second contact was not edited, so its record must be the same byte for byte even though
    // Ok stores the window's list.
    const LadAssignment other = assignmentOf(contacts[1].at);
    EXPECT_EQ(std::memcmp(&other, &untouched, sizeof other), 0);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo can no longer take the diagram back";
}

TEST_F(MPContactLogicTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    putHead(kHead3, kOffContact, "SS3", kContacts3);
    // The contacts as position 1 sets them, which the command sets again.
    for (const Cell& at : {kContacts3[0].at, kContacts3[2].at}) SYMBOLNEXTFRAME(at.rung, at.side, at.column);
    // The tables are exported after the frames were advanced, so they already hold what the
    // command sets for position 1. Exported earlier, they would differ from the later ones even
    // though Cancel stored nothing.
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    const std::pair<const char*, std::function<void(Window&)>> ways[] = {
        {"Cancel", [](Window& window) { window.Command1[1]->click(); }},
        {"Escape", [](Window& window) { QTest::keyClick(window.ctList1, Qt::Key_Escape); }},
        {"the close box", [](Window& window) { window.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        const std::function<void(Window&)>& close = way.second;
        then([&close](Window& window) {
            // Two edits are made before closing, one through Clear All and one through a tick, so
            // that both kinds must be thrown away.
            clickRow(window, 1);
            window.Command2[1]->click();
            clickTick(window, 0, 3);
            close(window);
        });
        configure(kHead3);
        // Each way is compared with the same first export, so a change left behind by one round
        // would also fail the rounds after it.
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
    }
}

// After the window the head's contacts follow the position it stands in.
TEST_F(MPContactLogicTest, TheContactsAreSetForTheHeadsPositionAfterTheWindowCloses) {
    // Contact frames follow from two things: whether the contact is active in the head's position,
    // and whether the window has just changed that. The head stands at position 2, so the ticks of
    // that column decide the frames below.
    putHead(kHead3, kOffContact, "SS3", kContacts3);
    // The head in position 2, where HAND RUN is closed and AUTO opened.
    for (const Cell& at : {kHead3, kContacts3[1].at, kContacts3[2].at}) SYMBOLNEXTFRAME(at.rung, at.side, at.column);
    then([](Window& window) {
        // OFF goes from 0b001 to 0b011 and HAND RUN from 0b110 to 0b100, so both change state in
        // position 2. AUTO is not touched and serves as the control.
        clickTick(window, 0, 2);  // OFF: now active in position 2
        clickTick(window, 1, 2);  // HAND RUN: no longer
        window.Command1[0]->click();
    });
    configure(kHead3);
    // The frame is read straight from the cell. Frame 0 is the symbol's resting look and 1 the
    // changed one, so 1 means closed for a normally open contact and open for a normally closed
    // one.
    const auto frameOf = [](const Cell& at) { return GETLADINDEXFRAME(at.rung, at.side, at.column); };
    EXPECT_EQ(frameOf(kContacts3[0].at), 1) << "a normally open contact active in the position is closed";
    EXPECT_EQ(frameOf(kContacts3[1].at), 0) << "one no longer active opens";
    EXPECT_EQ(frameOf(kContacts3[2].at), 1) << "a normally closed contact active in the position stays open";
}

} // namespace mp_contact_logic_test
