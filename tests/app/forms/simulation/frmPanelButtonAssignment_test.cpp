// The action editor through its real window, opened as the panel buttons
// window opens it for a panel button and as the documents open it for an
// action link, over a diagram of symbols from the shipped Default Library.

#include "app/forms/simulation/frmPanelButtonAssignment.h"

#include "app/base/diagram_spacing.h"
#include "app/base/global_data_file.h"
#include "app/base/ini_values.h"
#include "app/base/pending_calls.h"
#include "app/editing/undo_redo.h"
#include "app/forms/simulation/panel_button_editor.h"
#include "platform/user/input_state.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_library_symbols.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <functional>

namespace {

using platform::user::MB_ICONASTERISK;
using platform::user::MB_OK;
using shell::Program;
using testing_support::ModalScript;
using Editor = frmPanelButtonAssignment;

// Where a symbol stands in the diagram. It is a plain aggregate in the order rung, side, column,
// so a test can also write a place without a constant, as {6, 1, 5}.
struct Cell {
    int32_t rung;
    int32_t side;
    int32_t column;
};
// In the rows below, a symbol on side 1 reads "Horizontal" and the one on side 0 reads "Vertical".
// The coil and the lamp are placed too, but get no row because they offer nothing to operate.
constexpr Cell kSwitch{1, 1, 1};
constexpr Cell kCoil{1, 1, 4};
constexpr Cell kPushButton{2, 0, 3};
constexpr Cell kContact{3, 1, 2};
constexpr Cell kLamp{4, 1, 4};
constexpr Cell kSelector{5, 1, 1};

// The symbol list's rows, in the order the diagram gives them.
enum SymbolRow : int { kSwitchRow, kPushButtonRow, kContactRow, kSelectorRow };
// The lines of a row are symbol name, description, rung, column and orientation; SymbolRow indexes
// this list, so both must keep the same order. The contact at {3, 1, 2} with the text "CR1\r\nMAIN
// " gives "CR1MAIN", 3, 2, "Horizontal": the line break and the trailing blanks are gone.
const QStringList kSymbolRows = {
    "Switch\nS1\n1\n1\nHorizontal",
    "Pushbutton Control Head\n<No Symbol Description>\n2\n3\nVertical",
    "Contact\nCR1MAIN\n3\n2\nHorizontal",
    "Multi-Position Switch Control Head\nSS1\n5\n1\nHorizontal",
};

constexpr uint32_t kInformation = MB_OK | MB_ICONASTERISK;

// Puts up the main window with a small diagram and queues steps that act on the editor while it
// runs modally. A test first queues its steps with then(), next opens the editor with editButton()
// or runEditor(), and checks the stored result once that call has returned.
class PanelButtonEditorTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_script = std::make_unique<ModalScript>();
        loadClassTypeNames();
        // The editor keeps its place and size in this file, so a file in the test's own temporary
        // folder keeps one test's window placement out of the next.
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_files.file("Trellisande.ini"));
        ASSERT_EQ(shell::SetDiagramSize(6, 5), 0);
        put(kSwitch, librarySymbol(7), "S1");           // toggle switch
        put(kCoil, librarySymbol(35), "CR1");           // relay coil: not operable
        put(kPushButton, librarySymbol(20), "");        // start push button on a column line
        put(kContact, librarySymbol(1), "CR1\r\nMAIN  ");  // normally open contact
        put(kLamp, librarySymbol(24), "L1");            // lamp: not operable
        put(kSelector, librarySymbol(53), "SS1");       // three-position selector
        // Cleared after the symbols are in place, so that building the diagram does not count as a
        // change. The tests read the flag with argument 2 and expect 0 until a button has been
        // stored.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        QDir().mkpath("/tmp/shots");
        shell::ClearPendingCalls();
    }
    // The script goes first, while the main window still stands. The table and the file name live
    // in the program's shared state, which outlasts the fixture, so they are emptied by hand.
    void TearDown() override {
        m_script.reset();
        Program().tables.ClassTypeTable = {};
        Program().ApplicationFolders.MainIniFile.clear();
        MainWindowTest::TearDown();
    }

    // Fills the shared class type table from the shipped data file. The copy does not check
    // lengths: the table must have room for at least as many entries as the file's contents hold.
    static void loadClassTypeNames() {
        shell::GlobalDataFileContents contents;
        ASSERT_EQ(shell::ReadGlobalDataFile(TRELLISANDE_DATA_FOLDER "/TLXGLB.DAT", contents),
                  shell::GlobalDataReadResult::Read);
        std::copy(contents.classTypes.begin(), contents.classTypes.end(), Program().tables.ClassTypeTable.begin());
    }
    static int32_t librarySymbol(int32_t entry) {
        return testing_support::DefaultLibrarySymbol(entry);
    }
    static void put(const Cell& at, int32_t symbol, const std::string& description) {
        testing_support::putSymbol(at.rung, at.side, at.column, symbol);
        testing_support::putTexts(at.rung, at.side, at.column, description);
    }

    // Runs the opener while the script drives its windows; a window the
    // script leaves open, or one it never reaches, is cancelled, so that a
    // failing step never hangs.
    void run(const std::function<void()>& opener) { m_script->runGuarded(opener); }
    // Returns only when the editor has closed, since the opener blocks while the window is modal.
    // Steps queued after this call would come too late for it.
    void editButton(int32_t button) {
        run([this, button] { EditPanelButton(button, m_window.get()); });
    }
    // Opens a new editor over the main window, set up by `setup`, and runs it.
    std::unique_ptr<Editor> runEditor(const std::function<void(Editor&)>& setup) {
        auto window = std::make_unique<Editor>(m_window.get());
        setup(*window);
        run([&window] { window->exec(); });
        // The window is closed but still alive, so the caller can read the PRV_Ret fields that
        // carry the link's result.
        return window;
    }
    // A step on the editor once it is the active window, as the user finds it.
    void then(std::function<void(Editor&)> step) {
        // Keyboard focus belongs to the active window in Qt, so the hasFocus() checks and the key
        // clicks in a step depend on this wait. If it times out the failure is noted and the step
        // still runs.
        m_script->then<Editor>([step = std::move(step)](Editor& editor) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&editor, testing_support::kWaitDeadlineMs));
            step(editor);
        });
    }

    // Clicks a row as the mouse would, so that the editor's own handlers run. A row that does not
    // exist fails the test and leaves this helper before anything is clicked.
    static void clickRow(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr) << "no row " << row;
        // The rows as the list lays them out when it is next shown.
        list->doItemsLayout();
        // visualItemRect() is in viewport coordinates, so a row scrolled out of sight would give a
        // point outside the viewport and the click would miss it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // clickRow() has already laid out the list and scrolled the row into view. The rectangle is
    // asked for again afterwards because that scrolling may have moved the row.
    static void doubleClickRow(QListWidget* list, int row) {
        clickRow(list, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Chooses the symbol row and the action and clicks "Add Action To List Below".
    static void add(Editor& editor, int symbolRow, const QString& action) {
        // The symbol comes first because selecting it fills the action box. If the action is not
        // offered, findText() gives -1, the box shows no text, and the assertion stops the helper
        // before the button is clicked.
        clickRow(editor.ctList1[0], symbolRow);
        editor.ctcomboActions->setCurrentIndex(editor.ctcomboActions->findText(action));
        ASSERT_EQ(editor.ctcomboActions->currentText(), action);
        editor.cmdAddActions->click();
    }
    // Goes through key events instead of setText(), as a user would. The old text is removed
    // first, so the box ends up holding just the typed text, blanks included.
    static void typeLabel(Editor& editor, const QString& text) {
        editor.Text1->selectAll();
        QTest::keyClick(editor.Text1, Qt::Key_Backspace);
        QTest::keyClicks(editor.Text1, text);
    }
    static QStringList rows(const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
        return texts;
    }
    static QStringList comboItems(const QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        return texts;
    }
    // A row of the action list is the symbol's row with the action as a sixth line, as
    // "Contact\nCR1MAIN\n3\n2\nHorizontal\nToggle".
    static QString actionRow(int symbolRow, const QString& action) { return kSymbolRows[symbolRow] + "\n" + action; }

    static PanelButtonStructure button(int32_t n) {
        PanelButtonStructure record{};
        GETPANELBUTTONSTRUCTURE(n, &record);
        return record;
    }
    // The label is a fixed-width field padded with blanks, not a terminated string, so its length
    // is given. The padding is kept and can be checked: "Start Line" has 10 characters and 54
    // blanks follow, 64 in all.
    static std::string label(const PanelButtonStructure& record) {
        return std::string(record.label, sizeof record.label);
    }
    // One action of a stored button: the place it acts on, the class type expected there and the
    // action code.
    struct Slot {
        Cell at;
        int32_t classType;
        int32_t action;
    };
    // Writes a button straight into the diagram's data, without the editor, so a test can start
    // from any stored state. The text must fit the label field and at most ten actions may be
    // given, as neither is checked here.
    static void storeButton(int32_t n, const std::string& text, const std::vector<Slot>& filled) {
        PanelButtonStructure record{};
        std::memset(record.label, ' ', sizeof record.label);
        std::memcpy(record.label, text.data(), text.size());
        // Actions are stored from slot 1 and slot 0 stays zero; actionCount is therefore also the
        // number of the last slot in use.
        size_t slot = 1;
        for (const Slot& each : filled) {
            record.rungs[slot] = each.at.rung;
            record.sides[slot] = each.at.side;
            record.columns[slot] = each.at.column;
            record.classTypes[slot] = each.classType;
            record.actionCodes[slot] = each.action;
            ++slot;
        }
        record.actionCount = static_cast<int32_t>(filled.size());
        SETPANELBUTTONSTRUCTURE(n, &record);
    }
    // Takes the slot number as the record counts it, from 1. The trace names the slot, since a
    // test may check several slots of one record.
    static void expectSlot(const PanelButtonStructure& record, size_t slot, const Cell& at, int32_t classType,
                           int32_t action) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(record.classTypes[slot], classType);
        EXPECT_EQ(record.rungs[slot], at.rung);
        EXPECT_EQ(record.sides[slot], at.side);
        EXPECT_EQ(record.columns[slot], at.column);
        EXPECT_EQ(record.actionCodes[slot], action);
    }
    // The list grows through the whole test. A check therefore uses a fixed index or compares with
    // the size noted beforehand.
    const std::vector<platform::user::MessageBoxRequest>& messages() const { return m_messages.requests(); }

    testing_support::TemporaryFolder m_files;
    // Held by pointer so that it can be made after the main window and dropped before it.
    std::unique_ptr<ModalScript> m_script;
};

// Compares the symbol list with the placed symbols, then clicks through its rows to see the action
// box refilled for the one selected. Before a row is selected, there is nothing to add and the
// button is disabled.
TEST_F(PanelButtonEditorTest, TheSymbolListHoldsTheOperableSymbolsWithTheActionsOfEach) {
    then([](Editor& editor) {
        EXPECT_EQ(editor.windowTitle(), "Panel Button Editor");
        EXPECT_EQ(editor.labelButtonText->text(), "Button Label:");
        EXPECT_TRUE(editor.Command1[2]->isHidden()) << "no Delete Link for a panel button";
        EXPECT_EQ(rows(editor.ctList1[0]), kSymbolRows);
        EXPECT_TRUE(rows(editor.ctList1[1]).isEmpty());
        EXPECT_FALSE(editor.cmdAddActions->isEnabled());
        EXPECT_FALSE(editor.labelActions->isEnabled());
        // The order in the box is not the stored code. Contact and switch store 0 for "Toggle" and
        // 2 for "Activate", but the selector's first entry, "Previous Position", is stored as 1
        // and "Next Position" as 2.
        const std::pair<int, QStringList> offered[] = {
            {kSwitchRow, {"Toggle", "Deactivate", "Activate"}},
            {kPushButtonRow, {"Press Button"}},
            {kContactRow, {"Toggle", "Deactivate", "Activate"}},
            {kSelectorRow, {"Previous Position", "Next Position"}},
        };
        for (const auto& [row, actions] : offered) {
            clickRow(editor.ctList1[0], row);
            EXPECT_EQ(comboItems(editor.ctcomboActions), actions) << "row " << row;
            EXPECT_EQ(editor.ctcomboActions->currentIndex(), 0);
            EXPECT_TRUE(editor.ctcomboActions->isEnabled());
            EXPECT_TRUE(editor.cmdAddActions->isEnabled());
            EXPECT_TRUE(editor.labelActions->isEnabled());
        }
        add(editor, kContactRow, "Activate");
        add(editor, kSelectorRow, "Next Position");
        add(editor, kContactRow, "Toggle");
        EXPECT_EQ(rows(editor.ctList1[1]), (QStringList{actionRow(kContactRow, "Activate"),
                                                        actionRow(kSelectorRow, "Next Position"),
                                                        actionRow(kContactRow, "Toggle")}))
            << "the same symbol may be added again";
        editor.grab().save("/tmp/shots/frmPanelButtonAssignment_panel.png");
        // Command1 holds Ok at 0, Cancel at 1 and Delete Link at 2. A step has to close the window
        // at its end, or the script cancels it.
        editor.Command1[1]->click();
    });
    editButton(2);
    EXPECT_TRUE(messages().empty());
}

// Adds a run of actions in one editor per case and expects just the last to be refused, with one
// message. Which of the two push button texts appears depends on whether the push button is
// already listed or is the one being added.
TEST_F(PanelButtonEditorTest, AddingRefusesAnEleventhActionAndPushButtonsBesideOthers) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> adds;
        int rowsLeft;
        const char* refusal;
    };
    // Ten toggles of the same contact are accepted and the eleventh is refused, so ten rows are
    // left. Repeating one symbol is allowed, which lets a small diagram reach the maximum.
    const std::vector<std::pair<int, const char*>> elevenToggles(11, {kContactRow, "Toggle"});
    const Case cases[] = {
        {"eleventh action", elevenToggles, 10,
         "The maximum of ten actions has been reached. This action cannot be added."},
        {"a contact after a push button",
         {{kPushButtonRow, "Press Button"}, {kContactRow, "Toggle"}},
         1,
         "There can only be one action assigned when an existing action is for a pushbutton control head. "
         "Pushbutton control head actions cannot be mixed with a contact, switch, multi-position switch or another "
         "pushbutton control head action."},
        {"a second push button",
         {{kPushButtonRow, "Press Button"}, {kPushButtonRow, "Press Button"}},
         1,
         "There can only be one action assigned when an existing action is for a pushbutton control head. "
         "Pushbutton control head actions cannot be mixed with a contact, switch, multi-position switch or another "
         "pushbutton control head action."},
        {"a push button after a selector",
         {{kSelectorRow, "Previous Position"}, {kPushButtonRow, "Press Button"}},
         1,
         "Pushbutton control head actions cannot be mixed with a contact, switch or multi-position switch action."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of the earlier cases are still in the list: the first case starts at 0, the
        // second at 1, and so on.
        const size_t before = messages().size();
        // Holding the case by reference is sound because the step runs inside editButton() below,
        // within the same turn of the loop.
        then([&c](Editor& editor) {
            for (const auto& [row, action] : c.adds) add(editor, row, action);
            EXPECT_EQ(editor.ctList1[1]->count(), c.rowsLeft);
            editor.Command1[1]->click();
        });
        editButton(0);
        ASSERT_EQ(messages().size(), before + 1);
        EXPECT_EQ(messages().back().text, c.refusal);
        EXPECT_EQ(messages().back().caption, "The Trellisande");
        EXPECT_EQ(messages().back().style, kInformation);
    }
}

// Takes one editor through both refusals of Ok before it succeeds, so that the test also shows a
// refusal keeps the window open and stores nothing.
TEST_F(PanelButtonEditorTest, OkWantsAnActionAndALabelThenStoresTheButtonWithoutAnUndoPoint) {
    storeButton(5, "Old", {{kSwitch, 2, 0}, {kSwitch, 2, 1}, {kSwitch, 2, 2}});
    // Gives the program something to undo. The assertion below makes sure of it, as otherwise the
    // final check that the kind is 0 would pass without proving anything.
    editing::SaveUndoSnapshot(1);
    ASSERT_NE(Program().tables.UndoCaptions.currentKind, 0);
    then([this](Editor& editor) {
        EXPECT_EQ(editor.Text1->text(), "Old");
        EXPECT_EQ(editor.Text1->maxLength(), 60);
        // The switch's stored actions, taken out again.
        for (int row = 0; row < 3; ++row) {
            // Row 0 is clicked on each turn because the rows below move up after a deletion: the
            // list goes from three rows to two, one and none.
            clickRow(editor.ctList1[1], 0);
            editor.Command3[0]->click();
        }
        editor.Command1[0]->click();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "You must select at least one action for a symbol.");
        EXPECT_EQ(messages()[0].caption, "Add an Action");
        EXPECT_EQ(messages()[0].style, kInformation);
        EXPECT_TRUE(editor.isVisible()) << "the window stays open";
        EXPECT_EQ(editor.ctList1[0]->currentRow(), 0);
        EXPECT_TRUE(editor.ctList1[0]->hasFocus());
        add(editor, kContactRow, "Activate");
        add(editor, kSelectorRow, "Next Position");
        // A label of blanks alone counts as no label. The two actions are already listed, so this
        // time the label is what Ok objects to.
        typeLabel(editor, "   ");
        editor.Command1[0]->click();
        ASSERT_EQ(messages().size(), 2u);
        EXPECT_EQ(messages()[1].text, "Enter a label for the button.");
        EXPECT_EQ(messages()[1].caption, "Button Label");
        EXPECT_TRUE(editor.Text1->hasFocus());
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "nothing is stored before Ok succeeds";
        typeLabel(editor, "  Start Line  ");
        editor.Command1[0]->click();
    });
    editButton(5);
    const PanelButtonStructure stored = button(5);
    EXPECT_EQ(label(stored), "Start Line" + std::string(54, ' '));
    EXPECT_EQ(stored.actionCount, 2);
    // Class type 10 is the contact with code 2 for "Activate"; 19 is the selector with code 2 for
    // "Next Position". The slots follow the order of the rows in the action list.
    expectSlot(stored, 1, kContact, 10, 2);
    expectSlot(stored, 2, kSelector, 19, 2);
    // Slot 3 held a switch action, class type 2, before the edit. Zero shows that the old third
    // action does not survive when a shorter list is stored.
    EXPECT_EQ(stored.classTypes[3], 0) << "the slots after the last action are empty";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo can no longer take the diagram back";
}

// Changes the label, deletes an action and adds another before closing, so that anything written
// ahead of Ok would show up. The same button serves all three ways, and each turn begins by
// finding its original actions.
TEST_F(PanelButtonEditorTest, CancelEscapeAndTheCloseBoxLeaveTheButtonAsItWas) {
    storeButton(7, "Jog", {{kContact, 10, 0}, {kSelector, 19, 1}});
    const PanelButtonStructure before = button(7);
    const std::pair<const char*, std::function<void(Editor&)>> ways[] = {
        {"Cancel", [](Editor& editor) { editor.Command1[1]->click(); }},
        {"Escape", [](Editor& editor) { QTest::keyClick(editor.ctList1[1], Qt::Key_Escape); }},
        {"the close box", [](Editor& editor) { editor.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        const std::function<void(Editor&)>& close = way.second;
        then([&close](Editor& editor) {
            EXPECT_EQ(rows(editor.ctList1[1]),
                      (QStringList{actionRow(kContactRow, "Toggle"), actionRow(kSelectorRow, "Previous Position")}));
            typeLabel(editor, "Changed");
            clickRow(editor.ctList1[1], 0);
            editor.Command3[0]->click();
            add(editor, kSwitchRow, "Activate");
            close(editor);
        });
        editButton(7);
        const PanelButtonStructure after = button(7);
        // Compares the whole record byte for byte, so a change in a slot past actionCount would be
        // noticed as well.
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    }
}

TEST_F(PanelButtonEditorTest, ActionsWhoseTargetNoLongerHoldsTheirClassTypeAreDropped) {
    // Only the second action still fits. The contact's place is about to hold a lamp, the lamp's
    // place never held class type 10, and nothing was put at rung 6, column 5.
    storeButton(3, "Mixed", {{kContact, 10, 1}, {kSwitch, 2, 2}, {kLamp, 10, 0}, {{6, 1, 5}, 2, 0}});
    put(kContact, librarySymbol(24), "L2");  // the contact became a lamp
    then([](Editor& editor) {
        EXPECT_EQ(rows(editor.ctList1[1]), QStringList{actionRow(kSwitchRow, "Activate")});
        editor.Command1[0]->click();
    });
    editButton(3);
    const PanelButtonStructure stored = button(3);
    EXPECT_EQ(stored.actionCount, 1);
    // The switch action was in slot 2 and is now in slot 1: Ok writes the listed rows without
    // gaps, and the loop below checks that slots 2 to 10 are empty.
    expectSlot(stored, 1, kSwitch, 2, 2);
    for (size_t slot = 2; slot <= 10; ++slot) EXPECT_EQ(stored.classTypes[slot], 0) << "slot " << slot;
}

// Command3 holds Delete at 0, Move Up at 1 and Move Down at 2. The test follows three rows through
// selecting, moving and deleting, where every stage starts from the order the one before has left.
TEST_F(PanelButtonEditorTest, TheListButtonsFollowTheSelectedAction) {
    then([](Editor& editor) {
        QListWidget* actions = editor.ctList1[1];
        add(editor, kContactRow, "Toggle");
        add(editor, kContactRow, "Deactivate");
        add(editor, kSelectorRow, "Next Position");
        const auto enabled = [&editor] {
            return std::array<bool, 3>{editor.Command3[0]->isEnabled(), editor.Command3[1]->isEnabled(),
                                       editor.Command3[2]->isEnabled()};
        };
        EXPECT_EQ(enabled(), (std::array<bool, 3>{false, false, false})) << "no row selected";
        clickRow(actions, 0);
        EXPECT_EQ(enabled(), (std::array<bool, 3>{true, false, true})) << "the first row";
        clickRow(actions, 1);
        EXPECT_EQ(enabled(), (std::array<bool, 3>{true, true, true})) << "a middle row";
        clickRow(actions, 2);
        EXPECT_EQ(enabled(), (std::array<bool, 3>{true, true, false})) << "the last row";

        // Moves the middle row up only after it is selected by hand: the last click was on row 2,
        // "Next Position", which changes places with "Deactivate" and lands on row 1.
        editor.Command3[1]->click();
        EXPECT_EQ(rows(actions), (QStringList{actionRow(kContactRow, "Toggle"), actionRow(kSelectorRow, "Next Position"),
                                              actionRow(kContactRow, "Deactivate")}));
        EXPECT_EQ(actions->currentRow(), 1) << "the selection moves with the row";
        // The selection went along to row 1, so this moves the same action back down to row 2 and
        // restores the first order.
        editor.Command3[2]->click();
        EXPECT_EQ(actions->item(2)->text(), actionRow(kSelectorRow, "Next Position"));
        EXPECT_EQ(actions->currentRow(), 2);

        editor.Command3[0]->click();
        EXPECT_EQ(actions->count(), 2);
        EXPECT_EQ(actions->currentRow(), 1) << "the new last row after the last was deleted";
        EXPECT_TRUE(actions->hasFocus());
        clickRow(actions, 0);
        editor.Command3[0]->click();
        EXPECT_EQ(rows(actions), QStringList{actionRow(kContactRow, "Deactivate")});
        EXPECT_EQ(actions->currentRow(), 0) << "the row now at the same place";
        // The one row left is both first and last, so it can be deleted but moved neither way.
        EXPECT_EQ(enabled(), (std::array<bool, 3>{true, false, false}));
        editor.Command1[1]->click();
    });
    editButton(1);
}

// Walks the window by the Return key alone: label, symbol list, action box, Ok. The button starts
// with a label and no action, so the single action added on the way is enough for Ok to succeed.
TEST_F(PanelButtonEditorTest, ReturnMovesThroughTheWindowAndFocusSelects) {
    storeButton(9, "Feed", {});
    then([this](Editor& editor) {
        editor.Text1->setFocus();
        // Lets events still waiting after the focus change be handled before the selection is
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(editor.Text1->selectedText(), "Feed") << "the whole text is selected on focus";
        QTest::keyClick(editor.Text1, Qt::Key_Return);
        EXPECT_TRUE(editor.ctList1[0]->hasFocus());
        EXPECT_EQ(editor.ctList1[0]->currentRow(), 0) << "the list's first row is chosen on focus";
        EXPECT_EQ(comboItems(editor.ctcomboActions), (QStringList{"Toggle", "Deactivate", "Activate"}));
        QTest::keyClick(editor.ctList1[0], Qt::Key_Return);
        EXPECT_TRUE(editor.ctcomboActions->hasFocus());
        QTest::keyClick(editor.ctcomboActions, Qt::Key_Return);
        EXPECT_EQ(rows(editor.ctList1[1]), QStringList{actionRow(kSwitchRow, "Toggle")});
        EXPECT_TRUE(editor.Command1[0]->hasFocus()) << "after an action is added, Ok";
        QTest::keyClick(editor.Command1[0], Qt::Key_Return);
        EXPECT_TRUE(messages().empty());
    });
    editButton(9);
    EXPECT_EQ(button(9).actionCount, 1);
}

// Opens the editor twice: once with the mouse button up, and once with it held down as the window
// opens, where the double click that follows belongs to the press that opened it.
TEST_F(PanelButtonEditorTest, ADoubleClickOnASymbolAddsItUnlessItFinishesThePressThatOpenedTheWindow) {
    then([](Editor& editor) {
        doubleClickRow(editor.ctList1[0], kSelectorRow);
        EXPECT_EQ(rows(editor.ctList1[1]), QStringList{actionRow(kSelectorRow, "Previous Position")});
        EXPECT_TRUE(editor.isVisible()) << "the window stays open";
        editor.Command1[1]->click();
    });
    editButton(0);

    // The panel button was double-clicked: the editor opened on the first
    // press, whose release the panel window kept; the second press and the
    // double click come to the editor.
    platform::user::setKeyDown(platform::user::VK_LBUTTON, true);
    then([](Editor& editor) {
        QListWidget* symbols = editor.ctList1[0];
        // The point is worked out here rather than through clickRow(), whose complete click would
        // come before the leftover press and spoil the sequence being played.
        const QPoint row = symbols->visualItemRect(symbols->item(kSelectorRow)).center();
        QTest::mousePress(symbols->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(symbols->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseRelease(symbols->viewport(), Qt::LeftButton, {}, row);
        EXPECT_TRUE(rows(editor.ctList1[1]).isEmpty());
        // Only the leftover double click is passed over. The next one, in the same window, adds
        // the action and makes the count 1.
        doubleClickRow(symbols, kSelectorRow);
        EXPECT_EQ(editor.ctList1[1]->count(), 1) << "a double click of the editor's own adds";
        editor.Command1[1]->click();
    });
    editButton(0);
    // The held mouse button is shared state, so it is released here for whatever runs next.
    platform::user::resetInputState();
}

// In link mode the editor stores nothing itself: it leaves the button pressed, the actions and the
// trimmed text in its PRV_Ret fields. A new link is made first, then an existing one is opened and
// deleted.
TEST_F(PanelButtonEditorTest, ALinkGivesItsActionsAsGroupsAndItsTrimmedText) {
    const std::unique_ptr<Editor> created = runEditor([this](Editor& editor) {
        // With no data the editor takes the link as new, shown by its title and the hidden Delete
        // Link. The setup has to be done before exec() shows the window.
        editor.SetupWorkbookAction("", "");
        then([this](Editor& shown) {
            EXPECT_EQ(shown.windowTitle(), "New Workbook Simulation Action Link");
            EXPECT_EQ(shown.labelButtonText->text(), "Link Text:");
            EXPECT_EQ(shown.Text1->maxLength(), 300);
            // QRect::right() is the last pixel inside the label, so 1 more is the first pixel past
            // it. The remaining 10 pixels are the 150 twips, at 15 twips to a pixel.
            EXPECT_EQ(shown.Text1->x(), shown.labelButtonText->geometry().right() + 1 + 10)
                << "150 twips right of the label";
            EXPECT_TRUE(shown.Command1[2]->isHidden());
            add(shown, kContactRow, "Toggle");
            add(shown, kSelectorRow, "Next Position");
            shown.Command1[0]->click();
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0].text, "Enter a label for the simulation link.");
            EXPECT_EQ(messages()[0].caption, "Simulation Link Label");
            typeLabel(shown, "  Run the line  ");
            shown.grab().save("/tmp/shots/frmPanelButtonAssignment_link.png");
            shown.Command1[0]->click();
        });
    });
    EXPECT_EQ(created->PRV_RetButtonIndex, 0);
    // Five numbers for an action: class type, rung, column, side, code. The column comes before
    // the side, unlike in Cell: the contact at {3, 1, 2} with "Toggle" gives 10,3,2,1,0 and the
    // selector at {5, 1, 1} with "Next Position" gives 19,5,1,1,2.
    EXPECT_EQ(created->PRV_RetString, "10,3,2,1,0,19,5,1,1,2");
    EXPECT_EQ(created->PRV_RetButtonLabel, "Run the line");
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "the caller stores the link";

    // The marker and four empty fields come first, so the first group of five starts at the sixth
    // field. It names the contact with code 0, which the editor lists as "Toggle".
    const QString data = "[SIMULATIONACTION_LINK],,,,,10,3,2,1,0";
    const std::unique_ptr<Editor> deleted = runEditor([this, &data](Editor& editor) {
        editor.SetupWorkbookAction(" Stop ", data);
        then([](Editor& shown) {
            EXPECT_EQ(shown.windowTitle(), "Edit Workbook Simulation Action Link");
            EXPECT_FALSE(shown.Command1[2]->isHidden());
            EXPECT_EQ(shown.Text1->text(), "Stop");
            ASSERT_EQ(shown.ctList1[1]->count(), 1) << "the link's stored action is listed";
            EXPECT_EQ(shown.ctList1[1]->item(0)->text(), kSymbolRows[kContactRow] + "\nToggle");
            shown.grab().save("/tmp/shots/frmPanelButtonAssignment_link_edit.png");
            shown.Command1[2]->click();
        });
    });
    // The returned index is the place of the clicked button in Command1: 0 for Ok above, 2 for
    // Delete Link here.
    EXPECT_EQ(deleted->PRV_RetButtonIndex, 2);
}

// The link's string is built from the text of the rows, not from data kept beside them.
// Overwriting that text shows how a part that cannot be read turns into 0 instead of stopping Ok.
TEST_F(PanelButtonEditorTest, RowsWhoseTextWasChangedAreReadAsFarAsTheyCanBe) {
    const std::unique_ptr<Editor> editor = runEditor([this](Editor& window) {
        window.SetupWorkbookAction("Edited", "");
        then([](Editor& shown) {
            for (int i = 0; i < 3; ++i) add(shown, kContactRow, "Toggle");
            shown.ctList1[1]->item(0)->setText("contact\nanything\n7 and more\n2\nHorizontal\nActivate");
            shown.ctList1[1]->item(1)->setText("Lamp\nL1\n4\n4\nHorizontal\nToggle");
            shown.ctList1[1]->item(2)->setText("Switch\ncut short");
            shown.Command1[0]->click();
        });
    });
    // Row 0 gives 10,7,2,1,2: the name matches in lower case and "7 and more" reads as 7. Row 1
    // gives 0,4,4,1,0, as the lamp has no class type to act on. Row 2 has only a name, so 2 is
    // followed by four zeros.
    EXPECT_EQ(editor->PRV_RetString, "10,7,2,1,2,0,4,4,1,0,2,0,0,0,0");
}

TEST_F(PanelButtonEditorTest, PlaceAndSizeAreKeptWithinTheirLimits) {
    const QString file = Program().ApplicationFolders.MainIniFile;
    // Removes the file first, so that a key written for one case cannot linger in the next, which
    // may rely on its being absent.
    const auto store = [&file](const std::map<QString, QString>& keys) {
        QFile::remove(file);
        for (const auto& [key, value] : keys) shell::WriteINIValue(file, "Action Assignment", key, value);
    };
    struct Case {
        const char* name;
        std::map<QString, QString> stored;
        // In pixels, while the stored values are twips, 15 to a pixel: width 11250 gives 750 and
        // left 300 gives 20. Beyond the limits, 99999 is cut to the screen's 800, height 15 is
        // raised to 530, left -900 becomes 0, and top 7500 stays at 500.
        QRect placed;
        bool maximised;
    };
    // The offscreen screen is 800 by 800 pixels: three quarters of its width
    // are below the least stored width of 718; the window is centred.
    const Case cases[] = {
        {"nothing stored", {}, {41, 100, 718, 600}, false},
        {"stored minimised",
         {{"Form State", "1"}, {"Form Width", "11250"}, {"Form Height", "8250"}, {"Form Left", "300"},
          {"Form Top", "150"}},
         {20, 10, 750, 550},
         false},
        {"beyond the limits",
         {{"Form Width", "99999"}, {"Form Height", "15"}, {"Form Left", "-900"}, {"Form Top", "7500"}},
         {0, 500, 800, 530},
         false},
        {"maximised", {{"Form State", "2"}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.stored);
        then([&c](Editor& editor) {
            EXPECT_EQ(editor.isMaximized(), c.maximised);
            // The maximised case names no rectangle; only the state is compared there.
            if (!c.maximised) {
                EXPECT_EQ(QRect(editor.pos(), editor.size()), c.placed);
            }
            editor.Command1[1]->click();
        });
        editButton(0);
    }

    // Starts from no stored keys, so the values read at the end can only come from the editor as
    // it closes. Cancel is used, which shows that the placement is kept even when the button's
    // changes are not.
    store({});
    then([](Editor& editor) {
        editor.move(30, 40);
        editor.resize(720, 540);
        QCoreApplication::processEvents();
        editor.Command1[1]->click();
    });
    editButton(0);
    const auto read = [&file](const char* key) {
        // ReadINIValue() takes the type by reference, so it needs a variable. A missing key comes
        // back as the empty default and fails the comparison.
        int32_t type = shell::kIniTextType;
        return shell::IniText(shell::ReadINIValue(file, "Action Assignment", key, "", type));
    };
    EXPECT_EQ(read("Form State"), "0");
    // Back to twips at 15 to a pixel: 30 gives 450, 40 gives 600, 720 gives 10800 and 540 gives
    // 8100.
    EXPECT_EQ(read("Form Left"), "450");
    EXPECT_EQ(read("Form Top"), "600");
    EXPECT_EQ(read("Form Width"), "10800");
    EXPECT_EQ(read("Form Height"), "8100");
}

TEST_F(PanelButtonEditorTest, TheWindowKeepsItsLeastSizeAndItsControlsFollowItsSize) {
    struct Case {
        QSize size;
        // Symbol frame, action frame, symbol list, action list, Ok, in pixels.
        std::array<QRect, 5> placed;
    };
    // 750 x 600: the action frame takes half of 9000 - 2100 twips; 760 x 700:
    // its most, 3900 twips. A size below the least is raised to it.
    const Case cases[] = {
        {{750, 600}, {QRect(16, 50, 718, 233), QRect(16, 299, 718, 230), QRect(17, 26, 683, 153),
                      QRect(17, 26, 683, 170), QRect(284, 555, 81, 25)}},
        {{760, 700}, {QRect(16, 50, 728, 303), QRect(16, 369, 728, 260), QRect(17, 26, 693, 223),
                      QRect(17, 26, 693, 200), QRect(289, 655, 81, 25)}},
        {{300, 200}, {QRect(16, 50, 433, 163), QRect(16, 229, 433, 160), QRect(17, 26, 398, 83),
                      QRect(17, 26, 398, 100), QRect(141, 415, 81, 25)}},
    };
    then([&cases](Editor& editor) {
        for (const Case& c : cases) {
            editor.resize(c.size);
            // The controls are placed in answer to the resize, so its events must be handled
            // before the geometry is read.
            QCoreApplication::processEvents();
            SCOPED_TRACE(std::to_string(editor.width()) + " x " + std::to_string(editor.height()));
            EXPECT_GE(editor.width(), Editor::kLeastWidth);
            EXPECT_GE(editor.height(), Editor::kLeastHeight);
            const std::array<QRect, 5> placed = {editor.Frame1[0]->geometry(), editor.Frame1[1]->geometry(),
                                                 editor.ctList1[0]->geometry(), editor.ctList1[1]->geometry(),
                                                 editor.Command1[0]->geometry()};
            // For 600 pixels, 9000 twips, the action frame is (9000 - 2100) / 2 = 3450 twips, or
            // 230 pixels. For 700 the half would be 4200, so the most, 3900, applies and gives
            // 260. The symbol frame takes up the height that is left.
            EXPECT_EQ(placed, c.placed);
            // The margin is 16 pixels; the further 1 is there because right() names the last pixel
            // inside the box.
            EXPECT_EQ(editor.Text1->geometry().right(), editor.width() - 16 - 1) << "the box reaches the margin";
        }
        editor.Command1[1]->click();
    });
    editButton(0);
}

} // namespace
