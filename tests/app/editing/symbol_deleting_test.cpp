// Deleting symbols and blocks through the real windows: the question for a
// parent, what leaves with a symbol, the area delete of a block the engine
// highlighted, its progress window, and the Delete key.

#include "app/editing/symbol_deleting.h"

#include "app/base/symbol_library_extract.h"
#include "app/editing/assignments.h"
#include "app/forms/shell/frmStatusBar.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/workbook_links.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <string>
#include <vector>

namespace {

using shell::Program;
using Cell = std::array<int32_t, 3>;
using namespace platform::user;

// Builds small diagrams with the engine's own calls, runs a delete on them and checks the question
// asked, the engine's tables and the two modified flags. The fixture prepares a 6 by 6 diagram and
// fills the first six symbol numbers, so a test's own symbols start at 7. A test places symbols
// and assignments, queues the answer to the message box before the delete call, because the box is
// answered inside that call, and then compares the tables with a copy taken earlier. The block
// tests first let the engine fill Program().CurrentHighlightArea, the state that the delete uses
// and clears on success.
constexpr uint32_t kQuestionStyle = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

class SymbolDeletingTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        const DiagramSize size{6, 6};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SIZERUNGUSAGEARRAY();
        // Symbols 1 to 6 are the power point's and the transformers', as in every diagram.
        while (GETUBLADSYMBOL() < 6) symbolOf(1, 1, "System " + std::to_string(GETUBLADSYMBOL() + 1));
        // Building the diagram may have marked it as modified; the tests start from cleared flags
        // whatever the calls above did.
        clearFlags();
    }

    // There are two separate flags, one for the diagram and one for autosave. The argument 0
    // clears the first, while 2 reads it, as the two queries below do.
    static void clearFlags() {
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    }
    // Needs both flags, so a delete that forgets one of them fails. The query below is its
    // counterpart for a refused delete, where a single flag set is already a failure.
    static bool modified() { return ACCESSDIAGRAMMODIFIEDFLAG(2) != 0 && GETAUTOSAVEDIAGRAMMODIFIEDFLAG() != 0; }
    static bool anyModified() { return ACCESSDIAGRAMMODIFIEDFLAG(2) != 0 || GETAUTOSAVEDIAGRAMMODIFIEDFLAG() != 0; }

    // Takes the class type before the symbol class, then the name, and returns the symbol number
    // that put() stores in a cell.
    static int32_t symbolOf(int32_t classType, int32_t symbolClass, const std::string& name) {
        return testing_support::addLibrarySymbol("Default Library", name, classType, symbolClass);
    }
    // Symbol n of the Default Library read into the diagram, drawing data and all.
    static int32_t librarySymbol(int32_t n) {
        const shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
        int32_t number = 0;
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one. After a failed read the caller therefore still gets a number.
        EXPECT_EQ(shell::ExtractLibrarySymbol(slot.folder + "/" + slot.name, n, number), 0);
        return number;
    }
    // A Cell holds rung, side and column in that order; side 1 is used for the cells that lie on a
    // rung.
    static void put(const Cell& cell, int32_t symbol) { testing_support::putSymbol(cell[0], cell[1], cell[2], symbol); }
    static int32_t at(const Cell& cell) { return GETLADINDEXSYMBOLPTR(cell[0], cell[1], cell[2]); }

    // A parent at the cell with children at the others.
    static void assign(const Cell& parent, const std::vector<Cell>& children) {
        std::vector<LadAssignment> records;
        for (const Cell& child : children) {
            // 24 is the symbol class the tests give to "Contact", so the child cells are expected
            // to hold that symbol.
            records.push_back(LadAssignment{child[0], child[1], child[2], 24, 0, {}, 0, 0});
        }
        editing::CreateAssignments(parent[0], parent[1], parent[2], records);
    }

    // The block of rung cells between the two corners, highlighted by the engine from a band in pane 0.
    static void highlightBlock(int32_t firstRung, int32_t firstColumn, int32_t lastRung, int32_t lastColumn) {
        // Four corners of three numbers each: rung, side, column. For the block 1, 1 to 5, 5 they
        // are (1,1,1), (5,1,5), (1,1,5) and (5,1,1), from which the engine works out the rectangle
        // in pane coordinates.
        const int32_t cells[12] = {firstRung, 1, firstColumn, lastRung, 1, lastColumn,
                                   firstRung, 1, lastColumn, lastRung, 1, firstColumn};
        PanePoint topLeft{}, bottomRight{};
        GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
        HighlightArea& area = Program().CurrentHighlightArea;
        // Emptied first, so that nothing of an earlier highlight in the same test remains in the
        // area.
        area = HighlightArea{};
        // A result of 0 means that the band caught no cell. ASSERT leaves this helper but not the
        // test that called it: the failure is recorded and the test goes on.
        ASSERT_GT(SETCELLSINRUBBERBAND(0, &area, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y), 0);
        GETHIGHLIGHTEDAREASIZE(0, &area);
    }
};

// Each row answers No first and Yes second on the same diagram. The comparison after No also shows
// that the Yes run starts from an unchanged state.
TEST_F(SymbolDeletingTest, AParentAsksWithTheWordsOfItsClassAndNoChangesNothing) {
    struct Case {
        const char* name;
        int32_t classType;
        int32_t symbolClass;
        int children;
        const char* question;
    };
    // The rows vary the noun for the parent, the word for its children (contacts for the relay,
    // switches for the others) and the number, "one" against "multiple".
    const Case cases[] = {
        {"a relay coil with two contacts", 7, 7, 2,
         "This relay has multiple contacts assigned to it. Do you still wish to delete it?"},
        {"a motor with one switch", 18, 35, 1,
         "This motor has one switch assigned to it. Do you still wish to delete it?"},
        {"a horn: its class name", 3, 4, 2,
         "This horn or buzzer has multiple switchs assigned to it. Do you still wish to delete it?"},
    };
    // Added before the parents, so it has the lower number: the contact is 7 and the parent 8.
    // Deleting the parent removes the last symbol and moves no number, which lets each row use the
    // contact again.
    const int32_t contact = symbolOf(10, 24, "Contact");
    const Cell parent{2, 1, 2}, first{3, 1, 2}, second{3, 1, 3};
    for (const Case& c : cases) {
        // Drops the assignments of the row before, so that the count of 0 expected at the end of a
        // row speaks for that row alone.
        SIZELADASSIGNMENTARRAY(0, 0);
        SIZELADASSIGNMENTPTRSARRAY(0, 0);
        put(parent, symbolOf(c.classType, c.symbolClass, c.name));
        std::vector<Cell> children{first, second};
        // Cuts the list to the row's count: 1 keeps the cell at column 2, 2 keeps both.
        children.resize(static_cast<size_t>(c.children));
        for (const Cell& child : children) put(child, contact);
        assign(parent, children);
        clearFlags();
        const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
        // A recorder for each row starts with no requests, so request 0 is this row's question.
        MessageBoxRecorder messages;
        messages.answerNext(IDNO);
        editing::ConfirmDeleteSymbol(parent[0], parent[1], parent[2]);
        ASSERT_EQ(messages.requests().size(), 1u) << c.name;
        EXPECT_EQ(messages.requests()[0].text, c.question) << c.name;
        // MB_DEFBUTTON2 makes No the default button, so Enter pressed by reflex does not delete.
        EXPECT_EQ(messages.requests()[0].style, kQuestionStyle) << c.name;
        EXPECT_EQ(messages.requests()[0].caption, "The Trellisande") << c.name;
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "") << c.name;

        messages.answerNext(IDYES);
        editing::ConfirmDeleteSymbol(parent[0], parent[1], parent[2]);
        EXPECT_EQ(at(parent), 0) << c.name;
        for (const Cell& child : children) {
            EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(child[0], child[1], child[2]), 0) << c.name;
        }
        EXPECT_EQ(GETUBLADASSIGNMENTPTRS(), 0) << c.name;
        EXPECT_TRUE(modified()) << c.name;
        // The next row uses these cells again. Erasing the cell structure keeps the contact's
        // symbol data, whereas deleting the last contact through the editor would remove it and
        // leave the number in contact stale.
        for (const Cell& child : children) ERASECELLSTRUCTURE(child[0], child[1], child[2]);
    }
}

TEST_F(SymbolDeletingTest, TheLastCellOfASymbolTakesItsDataAlong) {
    const int32_t first = librarySymbol(1);
    // With six symbols already there, the first gets 7 and the second 8. Deleting the first user
    // of 7 leaves the count at 8; deleting the other removes symbol 7, so the count falls to 7 and
    // cell c changes from 8 to 7.
    const int32_t second = librarySymbol(2);
    const Cell a{2, 1, 2}, b{2, 1, 3}, c{3, 1, 2};
    put(a, first);
    put(b, first);
    put(c, second);
    editing::ConfirmDeleteSymbol(a[0], a[1], a[2]);
    EXPECT_EQ(GETUBLADSYMBOL(), second) << "one of two users keeps the symbol";
    EXPECT_EQ(at(c), second);
    editing::ConfirmDeleteSymbol(b[0], b[1], b[2]);
    EXPECT_EQ(GETUBLADSYMBOL(), second - 1);
    EXPECT_EQ(at(c), second - 1) << "higher numbers move down in every cell";
    EXPECT_EQ(m_messages.requests().size(), 0u) << "no parent, no question";
}

TEST_F(SymbolDeletingTest, TheAreaDeleteTakesPowerPointSetsOnceAndTransformersThroughTheirMiddleCell) {
    const Cell coil{3, 1, 4}, contact{6, 1, 4}, wire{1, 1, 3};
    ASSERT_EQ(testing_support::putPowerPoints({2, 1, 1}, {2, 1, 2}), 0);
    ASSERT_EQ(testing_support::putPowerPoints({6, 1, 1}, {6, 1, 2}), 0);
    int32_t rung = 0, column = 0;
    ASSERT_EQ(SETXFMR(4, 0, 0, 4, 1, 2, 0, 0, &rung, &column), 0);
    put(coil, symbolOf(7, 7, "Coil"));
    put(contact, symbolOf(10, 24, "Contact"));
    testing_support::putWire(wire[0], wire[1], wire[2]);
    // This assignment crosses the edge of the block: the coil on rung 3 is inside, the contact on
    // rung 6 outside. That is what raises the question.
    assign(coil, {contact});
    highlightBlock(1, 1, 5, 5);
    HighlightArea& area = Program().CurrentHighlightArea;
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();

    m_messages.answerNext(IDNO);
    // -1 reports that the user declined, 0 that the block was deleted.
    EXPECT_EQ(editing::DeleteHighlightedArea(area, false), -1);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    // rfind with position 0 can match only at the start, so this is a "starts with" test and
    // leaves the rest of the message open.
    EXPECT_EQ(m_messages.requests()[0].text.rfind("One or more items in the highlighted area have contacts or switches "
                                                  "assigned to them which are not in the highlighted area.", 0),
              0u);
    EXPECT_EQ(m_messages.requests()[0].style, kQuestionStyle);
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");

    m_messages.answerNext(IDYES);
    EXPECT_EQ(editing::DeleteHighlightedArea(area, false), 0);
    EXPECT_EQ(area.set, 0);
    for (int32_t r = 1; r <= 5; ++r) {
        for (int32_t c = 1; c <= 5; ++c) EXPECT_EQ(GETLADINDEXSYMBOLPTR(r, 1, c), 0) << r << ", " << c;
    }
    EXPECT_EQ(GETUBXFMR(), 0) << "the transformer went with its three cells";
    EXPECT_EQ(GETUBPOWERPOINT(), 3) << "the set outside the block stays";
    // Symbol 1 is the power point's, so both cells of the set on rung 6 still show it.
    EXPECT_EQ(std::vector<int32_t>({at({6, 1, 1}), at({6, 1, 2})}), std::vector<int32_t>({1, 1}));
    EXPECT_EQ(GETLADINDEXASSIGNMENTPTR(contact[0], contact[1], contact[2]), 0) << "the child outside lost its parent";
}

TEST_F(SymbolDeletingTest, TheDeleteKeyDeletesTheBlockWithTheProgressWindowShownHalfASecond) {
    testing_support::putWire(2, 1, 2);
    testing_support::putWire(2, 1, 3);
    highlightBlock(2, 2, 2, 3);
    // Set before the delete, so that the wait for the progress window reads this clock. It moves
    // only when the lambda below advances it.
    platform::kernel::useManualClock(1000, {12, 0, 0, 0});
    int shownPasses = 0;
    int passes = 0;
    // Stands in for the program's event handling during the wait. A pass counts as shown only
    // while a visible frmStatusBar exists, and each pass adds 100 ms, so half a second gives 5.
    Program().seams.ProcessEvents = [&] {
        ++passes;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmStatusBar*>(window) != nullptr && window->isVisible()) ++shownPasses;
        }
        // Lets go of the key during the delete, so that a later look at the keyboard does not find
        // it still held.
        platform::user::setKeyDown(VK_DELETE, false);
        platform::kernel::advanceManualClock(100);
    };
    platform::user::setKeyDown(VK_DELETE, true);
    editing::TrackDiagramMouse();
    EXPECT_EQ(shownPasses, 5) << "shown while the clock moved on by half a second";
    EXPECT_EQ(std::vector<int32_t>({GETLADINDEXSYMBOLPTR(2, 1, 2), GETLADINDEXSYMBOLPTR(2, 1, 3)}),
              std::vector<int32_t>({0, 0}));
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 1) << "the delete's undo point";
    EXPECT_TRUE(modified());
    EXPECT_FALSE(m_window->ribToolBar[10]->isEnabled()) << "nothing left to cut";

    // A clock that stands still does not hold the window for ever.
    testing_support::putWire(2, 1, 2);
    highlightBlock(2, 2, 2, 2);
    // Without the lambda nothing advances the manual clock any more. A wait that watched only the
    // clock would never return from the next call.
    Program().seams.ProcessEvents = nullptr;
    editing::DeleteSelection();
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(2, 1, 2), 0);
}

TEST_F(SymbolDeletingTest, ADeleteRefusedChangesNeitherModifiedFlag) {
    const Cell coil{2, 1, 2}, contact{5, 1, 2};
    put(coil, symbolOf(7, 7, "Coil"));
    put(contact, symbolOf(10, 24, "Contact"));
    assign(coil, {contact});
    testing_support::addMultiCellSymbol(2, 3, 1, 0);
    // -4 is the cell value the tests use where a multi-cell symbol covers the cell.
    testing_support::putSymbol(2, 1, 3, -4);
    // Takes in the coil and the multi-cell symbol but not the contact on rung 5, so the delete has
    // to ask.
    highlightBlock(2, 2, 2, 3);
    clearFlags();
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
    m_messages.answerNext(IDNO);
    editing::DeleteSelection();
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
    EXPECT_FALSE(anyModified());
    EXPECT_EQ(GETUBMULTICELLSYMBOLS(), 1) << "asked before the block's multi-cell symbols go";
    EXPECT_EQ(Program().CurrentHighlightArea.set, 1) << "the block stays selected";
}

TEST_F(SymbolDeletingTest, AMultiCellSymbolIsDeletedOnlyAfterYes) {
    const int32_t symbol = testing_support::addMultiCellSymbol(2, 2, 2, 1);
    for (const int32_t column : {2, 3}) testing_support::putSymbol(2, 1, column, -4);
    highlightBlock(2, 2, 2, 3);
    m_messages.answerNext(IDNO);
    editing::ConfirmDeleteMultiCellSymbol(symbol);
    // The symbol just added is the last one, so its number equals the count; after Yes the count
    // is one lower.
    EXPECT_EQ(GETUBMULTICELLSYMBOLS(), symbol);
    m_messages.answerNext(IDYES);
    editing::ConfirmDeleteMultiCellSymbol(symbol);
    ASSERT_EQ(m_messages.requests().size(), 2u);
    EXPECT_EQ(m_messages.requests()[0].text, "Are you sure you want to delete the Block?");
    EXPECT_EQ(GETUBMULTICELLSYMBOLS(), symbol - 1);
    EXPECT_EQ(std::vector<int32_t>({GETLADINDEXSYMBOLPTR(2, 1, 2), GETLADINDEXSYMBOLPTR(2, 1, 3)}),
              std::vector<int32_t>({0, 0}));
}

// Each field's groups at the cell go from the highest down, so a link whose
// first two groups name the cell keeps exactly its third; a link of the
// cell alone keeps the empty group.
TEST_F(SymbolDeletingTest, DeletingTheSymbolDropsTheWorkbookGroupsAndPanelButtonsOfItsCell) {
    using testing_support::actionLinkData;
    testing_support::putSymbol(3, 1, 2, symbolOf(10, 24, "Contact"));
    documents::DocumentTextControl& workbook = testing_support::workbookControl();
    // A group is five numbers: class type, rung, column, side, action. The first two groups here,
    // 10,3,2,1,0 and 10,3,2,1,2, name the contact's cell with different actions; the third names
    // rung 4, column 4.
    testing_support::appendLink(workbook, "mixed", actionLinkData("10,3,2,1,0,10,3,2,1,2,10,4,4,1,1"));
    testing_support::appendLink(workbook, "alone", actionLinkData("10,3,2,1,0"));
    // Same rung and column but side 0, so it is another cell and its link must stay as it is.
    testing_support::appendLink(workbook, "other side", actionLinkData("10,3,2,0,0"));
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(1), 1);
    PanelButtonStructure button{};
    // The button's action entries are filled from index 1, and actionCount 1 covers just that one.
    // The button itself is number 0.
    button.rungs[1] = 3;
    button.sides[1] = 1;
    button.columns[1] = 2;
    button.classTypes[1] = 10;
    button.actionCount = 1;
    SETPANELBUTTONSTRUCTURE(0, &button);
    editing::DeleteSymbolAt(3, 1, 2);
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(3, 1, 2), 0) << "the panel button lets go of the cell";
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(3, 1, 2), 0);
    EXPECT_EQ(testing_support::fieldData(workbook),
              (std::vector<QString>{actionLinkData("10,4,4,1,1"), actionLinkData("0,0,0,0,0"),
                                    actionLinkData("10,3,2,0,0")}));
}

} // namespace
