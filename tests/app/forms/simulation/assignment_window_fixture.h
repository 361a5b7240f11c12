// The assignment window's tests: a diagram of Default Library symbols (relays,
// contacts, a push button, a motor, a horn, switches, common points), the
// window opened as the symbol commands open it and driven inside its modal
// loop, messages recorded, and the relation tables read back and dumped.
#pragma once

#include "app/base/program_state.h"
#include "app/editing/symbol_commands.h"
#include "app/forms/simulation/frmAssignment.h"
#include "app/forms/simulation/tab_rows.h"
#include "app/forms/simulation/time_entry_row.h"
#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_library_symbols.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assignment_window_fixture {

using shell::Program;
using testing_support::ModalScript;

// A place in the diagram. Side 1 is listed by the window as Horizontal and side 0 as Vertical, so
// {4, 0, 3} reads "4,3,Vertical". The defaulted comparison lets tests compare whole lists of
// children, order included.
struct Cell {
    int32_t rung;
    int32_t side;
    int32_t column;
    bool operator==(const Cell&) const = default;
};

// Default Library entries and the classes and class types they carry.
struct Placed {
    Cell at;
    // The number given to DefaultLibrarySymbol, not the symbol number that comes back from it.
    int32_t entry;
    int32_t classType;
    // Checked against the loaded symbol in put, written into the child's record by assignDirectly
    // and passed on when the window is opened.
    int32_t symbolClass;
    // May hold line breaks and blanks: kRelayA's text has both, and the window shows it as
    // "CR1MAIN".
    const char* description;
};

// Three standard relays, an interval relay, four contacts, a push button, a
// motor, a horn, two switches and four common points.
inline constexpr Placed kRelayA{{1, 1, 5}, 35, 7, 7, "CR1\r\nMAIN  "};
inline constexpr Placed kRelayB{{2, 1, 5}, 36, 7, 7, "M1"};
// Differs from the other two relays in class type and class, yet stands on the same tab as its
// third row.
inline constexpr Placed kRelayC{{4, 1, 5}, 44, 9, 61, ""};
inline constexpr Placed kIntervalRelay{{3, 1, 5}, 38, 7, 10, "TR1"};
// Has no description, so a text copied from its parent can be seen; kOwnContact has one that must
// survive.
inline constexpr Placed kContact{{1, 1, 1}, 1, 10, 24, ""};
inline constexpr Placed kOwnContact{{2, 1, 1}, 1, 10, 24, "OWN"};
inline constexpr Placed kLateContact{{3, 1, 2}, 2, 10, 23, ""};
// On rung 1 like kContact, but on side 0 and column 2: among a parent's children it sorts after
// kContact and before kLateContact.
inline constexpr Placed kEarlyContact{{1, 0, 2}, 1, 10, 24, ""};
inline constexpr Placed kPushButton{{4, 0, 3}, 20, 14, 32, "PB1"};
// The window gives a motor two rows, normal run and overloaded, so a row number there is not a
// count of symbols.
inline constexpr Placed kMotor{{5, 1, 3}, 30, 18, 35, "MTR"};
inline constexpr Placed kHorn{{5, 1, 5}, 28, 3, 4, ""};
inline constexpr Placed kSwitch{{6, 1, 1}, 7, 2, 3, "S1"};
inline constexpr Placed kOtherSwitch{{4, 1, 1}, 8, 2, 2, "S2"};
inline constexpr Placed kCommonPoint{{6, 1, 3}, 34, 5, 6, ""};
inline constexpr Placed kCommonPoint2{{6, 1, 4}, 34, 5, 6, ""};
inline constexpr Placed kCommonPoint3{{6, 0, 5}, 34, 5, 6, ""};
inline constexpr Placed kCommonPoint4{{7, 1, 1}, 34, 5, 6, ""};
// SetUp places what stands in this list and nothing else, so a new symbol has to be added here
// too.
inline constexpr Placed kEveryPlaced[] = {
    kRelayA, kRelayB, kRelayC,      kIntervalRelay, kContact,     kOwnContact,   kLateContact,  kEarlyContact,
    kPushButton, kMotor, kHorn, kSwitch, kOtherSwitch, kCommonPoint, kCommonPoint2, kCommonPoint3, kCommonPoint4};

// The contact tabs the tests click.
enum ContactTab : int32_t { kStandardRelaysTab = 0, kIntervalRelaysTab = 1, kPushbuttonsTab = 7, kCountersTab = 9 };

// Gives each test the same freshly built diagram. The static helpers work on the engine's global
// tables and need no window, so tests use them to prepare a state before open and to read the
// result after it; the click helpers belong inside the steps passed to open.
class AssignmentWindowTest : public testing_support::DesignInputTest {
public:
    void SetUp() override {
        DesignInputTest::SetUp();
        // The array is sized before anything is placed; the symbols reach rung 7 and column 5.
        SIZELADINDEXARRAY(8, 6);
        for (const Placed& placed : kEveryPlaced) put(placed);
        SETRUNGUSAGEARRAY(0, 0);
        // Cleared after the placing, so that the tests start from an unmodified diagram. Argument
        // 2 reads the flag instead of setting it.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        // This state outlives a window and remembers the last tab clicked; left alone, one test's
        // click would decide the tab on which the next test's window opens.
        Program().assignmentWindows = {};
        m_script = std::make_unique<ModalScript>();
        m_messages = std::make_unique<platform::user::MessageBoxRecorder>();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, and before the base class ends what both were
        // built upon.
        m_messages.reset();
        m_script.reset();
        Program().assignmentWindows = {};
        DesignInputTest::TearDown();
    }

    static void put(const Placed& placed) {
        const int32_t symbol = testing_support::DefaultLibrarySymbol(placed.entry);
        // Catches a library entry that is not of the class the table above claims, here rather
        // than in some later check. The assertion leaves only put, so SetUp goes on with the next
        // symbol.
        ASSERT_EQ(GETLADSYMBOLCLASS(symbol), placed.symbolClass) << "entry " << placed.entry;
        testing_support::putSymbol(placed.at.rung, placed.at.side, placed.at.column, symbol);
        testing_support::putTexts(placed.at.rung, placed.at.side, placed.at.column, placed.description);
    }
    // The symbol's contact limit (its option 1).
    static void setContactLimit(const Placed& placed, int32_t limit) {
        LadSymbol symbol{};
        const int32_t number = GETLADINDEXSYMBOLPTR(placed.at.rung, placed.at.side, placed.at.column);
        // Read whole, changed in one word and written back, so the symbol's other properties stay.
        // The limit belongs to the symbol number, not to the cell.
        GETLADSYMBOLSTRUCTURE(number, &symbol);
        symbol.propertyWords[0] = limit;
        SETLADSYMBOLSTRUCTURE(number, &symbol);
    }

    // Makes the child a child of the parent, as storing an earlier choice did.
    static void assignDirectly(const Placed& child, const Placed& parent, int32_t mode = 0) {
        LadAssignment record{};
        record.rung = child.at.rung;
        record.side = child.at.side;
        record.column = child.at.column;
        record.symbolClass = child.symbolClass;
        // The mode matters for a motor: 0 is its normal run row, 1 its overloaded row.
        record.key = mode;
        const int32_t number = pointer(parent);
        // Appending reaches the last parent only. With relay A as number 1, a second child can
        // follow at once; after relay B has become number 2, relay A can take no more this way.
        // Tests must therefore finish one parent before they start the next.
        if (number > 0 && number == GETUBLADASSIGNMENTPTRS()) {
            ASSERT_EQ(APPENDASSIGNMENT(&record), 0);
        } else {
            ASSERT_EQ(number, 0) << "a parent in the tests gets its children in one go";
            ASSERT_EQ(CREATEFIRSTASSIGNMENT(parent.at.rung, parent.at.side, parent.at.column, &record), 0);
        }
    }

    // The sign tells the role: a parent holds its own number, its children hold that number
    // negated, and 0 means no assignment. Relay A with one contact gives 1 and -1. Common points
    // have no parent, and the members of a group all hold its positive number.
    static int32_t pointer(const Placed& placed) {
        return GETLADINDEXASSIGNMENTPTR(placed.at.rung, placed.at.side, placed.at.column);
    }
    // The cell as it is now; it has to be read again after the window has stored something.
    static LadIndexCell cellOf(const Placed& placed) {
        LadIndexCell cell{};
        GETLADINDEX(placed.at.rung, placed.at.side, placed.at.column, &cell);
        return cell;
    }
    static std::string description(int32_t index) {
        // The string must have its full length before the engine writes into it. A negative length
        // is raised to 0, since as a size_t it would become a huge one.
        std::string text(static_cast<size_t>(std::max(GETDESCRIPTIONTEXTLENGTH(index), 0)), ' ');
        if (index > 0) GETDESCRIPTIONTEXT(index, text.data());
        return text;
    }
    // The parent's children in the order of the table.
    static std::vector<Cell> childrenOf(const Placed& parent) {
        std::vector<Cell> children;
        const int32_t number = pointer(parent);
        // Children (negative) and unassigned symbols (0) have no children of their own.
        if (number <= 0) return children;
        // Both ends belong to the range, so a single child has the same start and end.
        for (int32_t n = GETLADASSIGNMENTPTRSSTART(number); n <= GETLADASSIGNMENTPTRSEND(number); ++n) {
            LadAssignment record{};
            GETLADASSIGNMENTSTRUCTURE(n, &record);
            children.push_back({record.rung, record.side, record.column});
        }
        return children;
    }
    static LadAssignment assignmentOf(const Placed& child) {
        LadAssignment record{};
        GETLADASSIGNMENTSTRUCTURE(GETASSIGNMENTINDEXFROMCHILDPOSITION(child.at.rung, child.at.side, child.at.column),
                                  &record);
        return record;
    }

    // The diagram as the exports give it, with the group tables, the
    // description texts and the highlight the window's store also writes.
    static testing_support::DiagramTables dump() {
        using testing_support::exported_tables_detail::records;
        testing_support::DiagramTables tables = testing_support::exportedDiagramTables();
        tables.push_back({"common points", records(GETUBCOMMONPOINTS(), GETCOMMONPOINTSTRUCTURE)});
        tables.push_back({"switch groups", records(GETUBSWITCHGROUP(), GETLADSWITCHGROUPSTRUCTURE)});
        std::string texts;
        // Texts count from 1. Each goes on its own line, so a text that is added, emptied or moved
        // to another index changes the dump.
        for (int32_t n = 1; n <= GETUBDESCRIPTIONTEXT(); ++n) texts += description(n) + '\n';
        tables.push_back({"descriptions", texts});
        // Pointer and type as one entry: "1,2" is common point group 1, while a parent with
        // children has type 1.
        tables.push_back({"highlight", std::to_string(GETGLBHIGHLIGHTGROUPPTR(0)) + "," +
                                           std::to_string(GETGLBHIGHLIGHTGROUPTYPES(0))});
        return tables;
    }

    // Opens the window for the child as its symbol command does, while the
    // steps drive it under the script's guard, so that no test hangs.
    void open(const Placed& child, int32_t setType, std::vector<std::function<void(frmAssignment&)>> steps) {
        // All steps are queued before the dialog opens, because the call that opens it does not
        // return while its modal loop runs. The last step has to close the window with Ok or
        // Cancel.
        for (auto& step : steps) {
            m_script->then<frmAssignment>([step = std::move(step)](frmAssignment& window) {
                // Typed keys need an active window. A failed wait is reported, but the step still
                // runs and can close the window.
                EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
                step(window);
            });
        }
        m_script->runGuarded([&child, setType] {
            editing::OpenAssignmentDialog(child.at.rung, child.at.side, child.at.column, child.classType,
                                          child.symbolClass, setType);
        });
    }

    // Steps of a user.
    static void clickTab(frmAssignment& window, int32_t tab) {
        // The rectangle is asked for at the moment of the click, since the rows of tabs change
        // places with the current tab.
        QTest::mouseClick(window.SSTab1, Qt::LeftButton, {}, window.SSTab1->TabRect(tab).center());
    }
    static void clickRow(frmAssignment& window, int row) {
        QListWidget* list = window.List1[1];
        ASSERT_LT(row, list->count());
        // A list view lays out its items lazily; without this the rectangle of a new row could be
        // out of date. That rectangle is in viewport coordinates, so the click goes to the
        // viewport.
        list->doItemsLayout();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    static void clickOk(frmAssignment& window) { QTest::mouseClick(window.Command1[0], Qt::LeftButton); }
    static void clickCancel(frmAssignment& window) { QTest::mouseClick(window.Command1[1], Qt::LeftButton); }
    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        // With the old content selected, typing replaces it: "50" over "0" gives "50".
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static QStringList rows(const frmAssignment& window) {
        QStringList texts;
        for (int row = 0; row < window.List1[1]->count(); ++row) texts << window.List1[1]->item(row)->text();
        return texts;
    }
    static int selectedRow(const frmAssignment& window) {
        // Asks for the selection and not the current row, since a row can be current without being
        // selected; -1 means none is.
        const QList<QListWidgetItem*> selected = window.List1[1]->selectedItems();
        return selected.isEmpty() ? -1 : window.List1[1]->row(selected.front());
    }

    std::unique_ptr<ModalScript> m_script;
    std::unique_ptr<platform::user::MessageBoxRecorder> m_messages;
};

} // namespace assignment_window_fixture
