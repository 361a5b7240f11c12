/*
 * Chooses entries of the right-click context list one at a time and checks what the dispatch does
 * with each: cells changed, split mode set, windows opened, main commands run or document text
 * edited. The fixture builds the grid and the popup, and a test then sets where the mouse or the
 * menu is before triggering an item through choose. Two records of position are in play, the
 * program's Hover and the popup's own PRV_Info fields, and several tests give them different
 * values to show which one an item follows. Results are read back from shared program state, the
 * grid or the list of recorded calls.
 */
#include "app/shell/context_dispatch.h"

#include "app/base/command_bar.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/command_dispatch.h"
#include "platform/user/input_state.h"
#include "tests/engine/model/block_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/noting_output_port.h"
#include "tests/support/scripted_file_browser.h"
#include "tr10.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace shell;
using namespace block_fixture;
using Calls = std::vector<std::string>;

// SetUp registers the menu under this id and later items name it as their parent, so both sides
// must use the same value.
constexpr int32_t kContextMenu = 1;

// The main window over a new 8 by 8 diagram and the popup window with its
// context list, connected to the dispatch; the mouse is over rung 2, column
// 3 on the rung line of pane 0.
class ContextDispatchTest : public testing_support::ProgramWindowTest {
protected:
    // A fatal failure in the base SetUp only returns from that function, so it is checked here
    // before the grid and the popup are built on it. The recorded calls are cleared last, leaving
    // a test to start with an empty list.
    void SetUp() override {
        ProgramWindowTest::SetUp();
        if (HasFatalFailure()) return;
        SIZELADINDEXARRAY(8, 8);
        shell::Program().windows.OutputWindows = std::make_shared<testing_support::NotingOutputPort>();
        m_popup = std::make_unique<frmPopupMenu>();
        // Connected once while the bar is still empty; choose adds its items afterwards, so the
        // connection has to reach items added later.
        ConnectContextCommands(*m_popup);
        bar().add(CommandBar::Kind::Menu, 0, kContextMenu, "Context Menu");
        // Hover lists rung, column, side, whereas cellAt and SETLADINDEX take rung, side, column:
        // 2, 3, 1 here is the cell (2, 1, 3) there.
        Program().hover.Hover = {2, 3, 1, 1, 0};
        ClearPendingCalls();
    }
    // The popup goes first, in the reverse order of SetUp, while what the base class set up is
    // still there.
    void TearDown() override {
        m_popup.reset();
        ProgramWindowTest::TearDown();
    }

    CommandBar& bar() { return *m_popup->commandbarPopupMenu; }

    // Adds the item to the context list, chooses it and gives what the stand-ins were asked.
    Calls choose(int32_t id, const QString& parameter = {}) {
        // An empty parameter is replaced by the id as text, so choose(12) sends "12" and an empty
        // parameter cannot be sent this way. Choosing the same id again adds a further item.
        QAction* item = bar().add(CommandBar::Kind::Command, kContextMenu, id, "item", false,
                                  parameter.isEmpty() ? QString::number(id) : parameter);
        // Cleared after the item is added, so the list returned holds only calls made by the
        // trigger.
        ClearPendingCalls();
        item->trigger();
        return PendingCalls();
    }
    // Chooses the item; the name of the modal window it opened, which is then
    // closed with its close box ("" when none opened).
    QString windowOpenedBy(int32_t id) {
        QString name;
        // Queued before the item is chosen because a modal window runs its own event loop inside
        // choose; the timer fires in that loop, and closing the window lets choose return.
        QTimer::singleShot(0, [&name] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                name = window->objectName();
                window->close();
            }
        });
        choose(id);
        // When no modal loop ran, the timer may still be waiting. It has to fire before this
        // function returns, since its lambda holds a reference to the local name.
        QCoreApplication::processEvents();
        return name;
    }
    // Fills in the popup's own record of where it was opened and leaves Hover alone. The first
    // number is a pane for the diagram items and a document kind for the document items.
    void openOver(int32_t windowOrDocument, int32_t rung, int32_t side, int32_t column) {
        m_popup->PRV_Info1 = windowOrDocument;
        m_popup->PRV_Info2 = rung;
        m_popup->PRV_Info3 = side;
        m_popup->PRV_Info4 = column;
    }
    // The kind is used directly as an index and the entry is dereferenced, so it must name a
    // document that exists.
    documents::DocumentTextControl& document(int32_t kind) {
        return *m_window->Documents->txMainDocument[static_cast<size_t>(kind)];
    }

    std::unique_ptr<frmPopupMenu> m_popup;
};

// The rows share one grid, so each item runs on what the earlier ones left. Only recorded calls
// are compared, and for these items none are expected.
TEST_F(ContextDispatchTest, EachCellRowRunsItsRoutineOnTheCellUnderTheMouse) {
    const struct {
        int32_t id;
        Calls calls;
    } rows[] = {
        {121, {}},
        {122, {}},
        {123, {}},
        {124, {}},
        {181, {}},
        {182, {}},
        {183, {}},
        {184, {}},
        {186, {}},
        {162, {}},
        {131, {}},  // nothing highlighted: nothing to cut or copy
        {132, {}},
        {133, {}},
        {134, {}},  // nothing selected: nothing to unselect
        {138, {}},
        {151, {}},  // an empty clipboard: nothing read
        {152, {}},
        {191, {}},
        {192, {}},
        {193, {}},
        {51, {}},
    };
    for (const auto& row : rows) EXPECT_EQ(choose(row.id), row.calls) << row.id;
}

// Items 153, 154 and 155 set modes 0, 2 and 1. Two cases start in the mode the item asks for,
// which must then stay: the items set a mode, they do not toggle it.
TEST_F(ContextDispatchTest, TheSplitItemsSetTheSplitMode) {
    const struct {
        int32_t id;
        int32_t before;
        int32_t after;
    } cases[] = {{153, 1, 0}, {153, 0, 0}, {154, 0, 2}, {155, 2, 1}, {155, 1, 1}};
    for (const auto& c : cases) {
        m_window->SetSplitMode(c.before);
        choose(c.id);
        EXPECT_EQ(Program().views.SplitMode, c.after) << c.id << " from " << c.before;
    }
}

TEST_F(ContextDispatchTest, TheDescriptionEditOpensInTheMenusPaneAtItsScrollPosition) {
    // A scroll bar clamps its value to its range, so the ranges are widened before 12 and 34 are
    // set.
    m_window->HScrollWindow[1]->setRange(0, 100);
    m_window->VScrollWindow[1]->setRange(0, 100);
    m_window->HScrollWindow[1]->setValue(12);
    m_window->VScrollWindow[1]->setValue(34);
    // The scroll showed what is under the cursor now; the menu was opened over the cell.
    Program().hover.Hover = {2, 3, 1, 1, 0};
    // The menu names pane 1 while Hover says pane 0, and its zeros for rung, side and column
    // differ from the hovered cell, so the edit shows where each part comes from.
    openOver(1, 0, 0, 0);
    EXPECT_TRUE(choose(14).empty());
    const shell::CellTextEdit& edit = Program().textEdits.SymbolTextEdit;
    // Pane 1 is the menu's; rung 2, side 1 and column 3 are Hover's.
    EXPECT_EQ(std::vector<int32_t>({edit.editing, edit.pane, edit.rung, edit.side, edit.column}),
              std::vector<int32_t>({1, 1, 2, 1, 3}));
    EXPECT_TRUE(m_window->Text1[1]->isEnabled());
    // Ends the open edit so that the next choice does not start with one in progress.
    editing::CommitTextEdits();
    openOver(7, 0, 0, 0);
    EXPECT_TRUE(choose(14).empty()) << "no such pane";
}

// The steps build on each other. From 0b010100, item 33 sets bit 5, 24 clears bit 4, 25 sets it
// again and 32 clears bit 5, which is back at the start; 48, 39, 40 and 47 repeat the round. Bit 2
// must survive throughout.
TEST_F(ContextDispatchTest, TheLineStyleItemsChangeOneLineOfTheCellOnly) {
    LadIndexCell cell{};
    cell.symbolPointer = -1;
    cell.lineStyleBits = 1 << 4 | 1 << 2;
    SETLADINDEX(2, 1, 3, &cell);
    const struct {
        int32_t id;
        int32_t bits;
    } steps[] = {{33, 0b110100}, {24, 0b100100}, {25, 0b110100}, {32, 0b010100},
                 {48, 0b110100}, {39, 0b100100}, {40, 0b110100}, {47, 0b010100}};
    for (const auto& step : steps) {
        // Argument 0 clears the modified flag and argument 2 reads it, so the 1 expected below
        // comes from this step and not from an earlier one.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        // A nonzero kind is planted so that the 0 found afterwards can only come from the change.
        Program().tables.UndoCaptions.currentKind = 2;
        EXPECT_EQ(choose(step.id), Calls{}) << step.id;
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << step.id << ": the change ends undo";
        EXPECT_EQ(cellAt(2, 1, 3).lineStyleBits, step.bits) << step.id;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1) << step.id << ": the change is marked";
    }
}

// The wire and delete rows on the cell (2, 1, 3) or its column cell (2, 0, 3):
// what a given cell holds afterwards, each row on a fresh grid.
TEST_F(ContextDispatchTest, TheWireAndDeleteRowsChangeTheCellUnderTheMouse) {
    const int32_t contact = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
    const struct {
        int32_t id;
        int32_t side;         // of the cell under the mouse
        int32_t before;       // its symbol number before: 0 empty, -1 wire
        // Rung, side, column, and not always the hovered cell. Items 21 and 22 start at (2, 1, 3)
        // and are checked at columns 1 and 8, the ends of the rung; 36 and 45 start at (2, 0, 3)
        // and are checked at rungs 1 and 8.
        std::array<int32_t, 3> checked;
        std::array<int32_t, 3> after;  // symbol number, left/top and right/bottom line codes
    } rows[] = {
        {10, 1, -1, {2, 1, 3}, {0, 0, 0}},
        {21, 1, 0, {2, 1, 1}, {-1, 1, 1}},
        {22, 1, 0, {2, 1, 8}, {-1, 1, 1}},
        {29, 1, 0, {2, 1, 1}, {-1, 1, 1}},
        {30, 1, -1, {2, 1, 8}, {-1, 1, 1}},
        {36, 0, 0, {1, 0, 3}, {-1, 1, 1}},
        {45, 0, 0, {8, 0, 3}, {-1, 1, 1}},
        {23, 1, -1, {2, 1, 3}, {-1, 0, 1}},
        {38, 0, -1, {2, 0, 3}, {-1, 0, 1}},
        {31, 1, -1, {2, 1, 3}, {-1, 1, 0}},
        {46, 0, -1, {2, 0, 3}, {-1, 1, 0}},
        {163, 1, contact, {2, 1, 3}, {0, 0, 0}},
        {171, 1, contact, {2, 1, 3}, {0, 0, 0}},
    };
    for (const auto& row : rows) {
        // Sizing to nothing first drops the cells of the previous row, so that the 8 by 8 grid
        // starts empty again.
        SIZELADINDEXARRAY(0, 0);
        SIZELADINDEXARRAY(8, 8);
        if (row.before != 0) testing_support::putSymbol(2, row.side, 3, row.before);
        Program().hover.Hover = {2, 3, row.side, 1, 0};
        // Cleared after the starting symbol is placed, so only the chosen item can account for the
        // flag being set.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        choose(row.id);
        const auto [rung, side, column] = row.checked;
        const std::array<int32_t, 3> found = {GETLADINDEXSYMBOLPTR(rung, side, column),
                                              GETLADINDEXLTLINE(rung, side, column),
                                              GETLADINDEXRBLINE(rung, side, column)};
        EXPECT_EQ(found, row.after) << row.id;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1) << row.id;
    }
}

// The lock is bit 0 of the cell's flags; choosing the item twice must set it and then clear it.
TEST_F(ContextDispatchTest, TheWireNumberLabelsLockToggles) {
    putCell({2, 1, 3, -1, {}});
    choose(12);
    EXPECT_EQ(cellAt(2, 1, 3).flags & 1, 1);
    choose(12);
    EXPECT_EQ(cellAt(2, 1, 3).flags & 1, 0);
}

// The items that do a main command run that command's row, as no main menu
// item fires it (without a caption), with the split mode they want or the
// wire style they stand for.
TEST_F(ContextDispatchTest, TheItemsOfMainCommandsRunTheirRows) {
    std::vector<std::pair<void (*)(const CommandItem&), CommandItem>> runs;
    // The seam receives the row and its item in place of running them, so the function pointer can
    // be compared with the main command's and the command itself has no effect here.
    Program().seams.RunMainCommand = [&runs](void (*row)(const CommandItem&), const CommandItem& item) {
        runs.emplace_back(row, item);
    };
    const struct {
        int32_t id;
        int32_t mainId;
        QString parameter;
    } rows[] = {
        {131, 129, ""}, {132, 130, ""}, {133, 132, ""}, {138, 137, ""}, {142, 140, "7"},
        {145, 143, ""}, {146, 144, ""}, {151, 131, ""}, {152, 136, ""}, {153, 146, "0"},
        {154, 147, "2"}, {155, 146, "1"}, {191, 129, ""}, {192, 130, ""},
    };
    for (const auto& row : rows) {
        runs.clear();
        // Only 142 is given its own parameter. The others send their id, so the empty text
        // expected for 131 shows that "131" is not passed on, and the "0" for 153 is supplied by
        // the dispatch.
        choose(row.id, row.id == 142 ? row.parameter : QString());
        const CommandRow* main = FindCommand(row.mainId);
        ASSERT_NE(main, nullptr) << row.mainId;
        // Exactly one run is required before runs[0] is read; an empty list would make that access
        // invalid.
        ASSERT_EQ(runs.size(), 1u) << row.id;
        EXPECT_EQ(runs[0].first, main->run) << row.id;
        EXPECT_EQ(runs[0].second.id, row.mainId) << row.id;
        EXPECT_EQ(runs[0].second.parameter, row.parameter) << row.id;
        EXPECT_TRUE(runs[0].second.caption.isEmpty()) << row.id;
    }
}

TEST_F(ContextDispatchTest, TheAreaItemsWorkOnTheHighlightedBlock) {
    HighlightArea& area = Program().CurrentHighlightArea;
    area = HighlightArea{};
    area.set = 1;
    area.firstRung = 5;
    area.firstColumn = 2;
    area.width = 4;
    area.height = 3;
    // The wire makes the diagram reach the block's far corner: the last rung is 5 + 3 - 1 = 7 and
    // the last column 2 + 4 - 1 = 5, the 7 and 5 in the expected call.
    testing_support::putWire(7, 0, 5);
    EXPECT_EQ(choose(139), Calls{"frmDiagramPrintPreview.Setup(1, 5, 7, 2, 5)"})
        << "3 rungs by 4 columns from rung 5, column 2, on a diagram used to rung 7, column 5";
    // Takes the wire away again, so the steps below work with the cell (1, 1, 1) alone.
    LadIndexCell empty{};
    SETLADINDEX(7, 0, 5, &empty);

    LadIndexCell wire{};
    wire.symbolPointer = -1;
    wire.leftTopLine = 1;
    SETLADINDEX(1, 1, 1, &wire);
    Program().CurrentHighlightArea = block({1, 1, 1, 0, 0, 1, 1});
    EXPECT_EQ(choose(136), Calls{});
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 17) << "the undo point before the change";
    // The shift binds tighter than the mask, so this tests bit 4. The wire began with no style
    // bits; 136 sets the bit and 135 clears it.
    EXPECT_EQ(cellAt(1, 1, 1).lineStyleBits & 1 << 4, 1 << 4);
    // Reset so that the second 17 must come from item 135 and is not left over from 136.
    Program().tables.UndoCaptions.currentKind = 0;
    EXPECT_EQ(choose(135), Calls{});
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 17);
    EXPECT_EQ(cellAt(1, 1, 1).lineStyleBits & 1 << 4, 0);

    putCell({1, 1, 1, -1, {0, 0, 0, 0, 3, 3}});
    choose(142, "7");
    EXPECT_EQ(stylesAt(1, 1, 1), (WireStyleBytes{0, 0, 0, 0, 7, 7})) << "the item's parameter is the wire style";
    choose(146);
    EXPECT_EQ(cellAt(1, 1, 1).flags & 1, 1) << "an unlocked label: all are locked";
}

TEST_F(ContextDispatchTest, TheWireColoursOfAPowerPointMenuFollowTheMenusOwnCell) {
    int32_t rung = 0, column = 0;
    ASSERT_EQ(SETXFMR(6, 0, 1, 4, 1, 6, 0, 0, &rung, &column), 0);
    // Reads the transformer back to learn which cell the menu should be opened over.
    Xfmr transformer{};
    ACCESSXFMRSTRUCTURE(1, &transformer, 0);
    putCell({4, 1, 7, 1, {}});
    // Hover stays on one cell for both choices, so the two different windows can only follow from
    // the cell given to openOver.
    Program().hover.Hover = {2, 3, 1, 1, 0};
    openOver(0, transformer.rung, transformer.side, transformer.column);
    EXPECT_EQ(windowOpenedBy(185), "frmXfmrWireStyles") << "a transformer's middle cell";
    openOver(0, 4, 1, 7);
    EXPECT_EQ(windowOpenedBy(185), "frmSymbolConnectingLines");
}

TEST_F(ContextDispatchTest, TheWireColourItemOpensTheConnectingWiresWindow) {
    EXPECT_EQ(windowOpenedBy(13), "frmSymbolConnectingLines");
}

TEST_F(ContextDispatchTest, TheRungNumberOptionsItemOpensItsWindow) {
    EXPECT_EQ(windowOpenedBy(161), "frmSetRungNumber");
}

// Spaces around the number are ignored and halves go to the even neighbour, 2.5 to 2 and 3.5 to 4.
// Text that is no number, and values outside 32 bits such as 1e12, give 0.
TEST_F(ContextDispatchTest, TheChosenItemsParameterIsKeptAsANumber) {
    const struct {
        const char* parameter;
        int32_t value;
    } cases[] = {{"193", 193}, {" 42 ", 42}, {"-7", -7}, {"2.5", 2}, {"3.5", 4},
                 {"abc", 0},   {"", 0},      {"1e12", 0}, {"-3000000000", 0}};
    for (const auto& c : cases) EXPECT_EQ(ContextParameterValue(c.parameter), c.value) << c.parameter;
    choose(60, "60");
    EXPECT_EQ(Program().menus.ContextCommandParameter, 60) << "a symbol command is only kept";
    EXPECT_TRUE(PendingCalls().empty());
}

TEST_F(ContextDispatchTest, OpeningAListRemembersItForTheHelpButChoosesNothing) {
    frmSymbolLibrary library;
    Program().windows.SymbolLibraryWindow = &library;
    bar().add(CommandBar::Kind::Submenu, kContextMenu, 140, "Change The Wire Colors");
    for (int32_t pass = 0; pass < 2; ++pass) {
        // Started anew in each pass, so the second opening of the same list must stop the timer as
        // well.
        library.Timer1->start();
        // Emitting the signal directly stands for opening the list without showing it on screen.
        emit bar().menuOf(140)->aboutToShow();
        EXPECT_FALSE(library.Timer1->isActive()) << "the library's tool tip was reset";
    }
    EXPECT_EQ(Program().menus.ContextMenuPopups.menuId(), 140);
    EXPECT_TRUE(Program().menus.ContextMenuPopups.holds(bar().menuOf(140)));
    EXPECT_EQ(Program().menus.ContextCommandParameter, 0);
    // The library is a local object, so the program's pointer to it is withdrawn before it is
    // destroyed.
    Program().windows.SymbolLibraryWindow = nullptr;
}

TEST_F(ContextDispatchTest, TheCommandReturnsOnlyOnceTheButtonIsUp) {
    platform::user::setKeyDown(platform::user::VK_RBUTTON, true);
    bool released = false;
    // The timer can fire only if the command keeps processing events while it waits for the
    // button. The test runs no events after choose, so released being true shows that the wait
    // took place inside it.
    QTimer::singleShot(50, [&released] {
        released = true;
        platform::user::setKeyDown(platform::user::VK_RBUTTON, false);
    });
    choose(134);
    EXPECT_TRUE(released);
    EXPECT_EQ(GETMOUSEBUTTON(), 0);
}

// The steps run in sequence on one workbook, each building on the text and clipboard left before
// it: 202 copies, 201 cuts and 203 pastes.
TEST_F(ContextDispatchTest, TheDocumentRowsActOnTheDocumentTheMenuWasOpenedOver) {
    documents::DocumentTextControl& workbook = document(2);
    workbook.setPlainText("relay coil");
    openOver(2, 0, 0, 0);
    choose(202);
    choose(203);
    EXPECT_EQ(workbook.toPlainText(), "relay coil") << "nothing selected: nothing copied";
    workbook.selectAll();
    choose(202);
    EXPECT_EQ(QApplication::clipboard()->text(), "relay coil");
    choose(201);
    EXPECT_TRUE(workbook.toPlainText().isEmpty());
    choose(203);
    EXPECT_EQ(workbook.toPlainText(), "relay coil");

    choose(251);
    EXPECT_EQ(workbook.Zoom(), 50);
    EXPECT_EQ(document(0).Zoom(), 100) << "the shown document is not the one";
    choose(240);
    EXPECT_EQ(workbook.ViewMode(), 2);
    choose(243);
    EXPECT_TRUE(workbook.ControlCharacters());
    choose(262);
    EXPECT_TRUE(workbook.HoldsTextFrames());
    testing_support::BrowserScript browser;
    // Installed before item 260 is chosen, so the request for a file goes to the script, which
    // records the caption it was given.
    testing_support::installScriptedFileBrowser(browser);
    choose(260);
    ASSERT_EQ(browser.customSettings.size(), 1u);
    EXPECT_EQ(browser.customSettings[0].caption, "Insert Text File");
    QString editorTitle;
    // The first function opens the editor and the second runs while it is up. The title is copied
    // out there, before the button is clicked.
    testing_support::WhileShown<frmPanelButtonAssignment>([this] { choose(266); },
                                                          [&editorTitle](frmPanelButtonAssignment& editor) {
                                                              editorTitle = editor.windowTitle();
                                                              editor.Command1[1]->click();
                                                          });
    EXPECT_EQ(editorTitle, "New Workbook Simulation Action Link") << "the link's actions are chosen first";
    choose(242);
    EXPECT_EQ(workbook.HeaderFooterFlags(), documents::kHeadersAndFootersFlags)
        << "the main text gets a header and footer and moves into the header";
    EXPECT_EQ(workbook.ActivePart(), documents::kHeaderPart);
    // The same item leads back: chosen in the header, it returns to the main text.
    choose(242);
    EXPECT_EQ(workbook.ActivePart(), documents::kMainTextPart);
}

} // namespace
