// The press dispatch: which handler each press reaches, with its arguments,
// by button, part of the cell, kind of cell, layers and Shift.

#include "app/editing/mouse_down.h"

#include "app/editing/text_edits.h"

#include "tests/support/context_menu_recorder.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/library_builder.h"
#include "tests/support/temporary_folder.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using shell::PendingCalls;
using shell::Program;

// Each test presses by calling the dispatch directly and then reads which calls were recorded. The
// address of the cell is replaced by fixed letters, so the expected lists hold wherever the
// fixture finds a suitable cell.
class MouseDownTest : public testing_support::DesignInputTest {
protected:
    // The calls of the handlers, menus among them, with "r, s, c" standing for the cell.
    std::vector<std::string> handlerCalls(const CellPart& cell) const {
        const std::string where =
            std::to_string(cell.rung) + ", " + std::to_string(cell.side) + ", " + std::to_string(cell.column);
        std::vector<std::string> calls;
        for (std::string call : PendingCalls()) {
            // The search starts again from the front after each replacement and still ends, since
            // the letters put in contain no digits to match. It compares text only: for cell 3, 1,
            // 2 the call ContextMenu(0, 3, 1, 2, ...) becomes ContextMenu(0, r, s, c, ...).
            for (size_t at = call.find(where); at != std::string::npos; at = call.find(where)) {
                call.replace(at, where.size(), "r, s, c");
            }
            calls.push_back(call);
        }
        return calls;
    }

    // As a member the recorder lives as long as the test, so a menu opened by any press ends up as
    // a ContextMenu entry in the list of calls.
    testing_support::ContextMenuRecorder m_menus;
};

// All cases use one cell. It is saved, given the kind the case needs, pressed, checked and put
// back. The symbol pointer tells what a cell holds: above 0 a symbol, 0 nothing, -1 a wire and -2
// the end cell of a transformer.
TEST_F(MouseDownTest, APressOnACellReachesTheHandlerOfItsPartAndKind) {
    // What the cell holds after the press.
    enum class After { Unchanged, Symbol, Wire, Empty };
    struct Case {
        const char* name;
        int32_t hot;
        int32_t button;
        std::function<void(const CellPart&)> cellKind;
        std::vector<std::string> calls;
        // Cases that give no outcome count as unchanged. For them the recorded calls and the undo
        // state are checked, but not the content of the cell.
        After after = After::Unchanged;
    };
    const auto nothing = [](const CellPart&) {};
    const auto symbol = [](const CellPart& c) { SETLADINDEXSYMBOLPTR(c.rung, c.side, c.column, 1); };
    // A wire cell needs both values, the pointer of -1 and the enabled mark; the case that erases
    // by a right press is about an enabled one.
    const auto wire = [](const CellPart& c) {
        SETLADINDEXSYMBOLPTR(c.rung, c.side, c.column, -1);
        SETLADINDEXENABLED(c.rung, c.side, c.column, 1);
    };
    const auto transformerEnd = [](const CellPart& c) { SETLADINDEXSYMBOLPTR(c.rung, c.side, c.column, -2); };
    const auto stub = [](const CellPart& c) { SETLADINDEXLTLINE(c.rung, c.side, c.column, 2); };
    const auto noLibrarySymbol = [this](const CellPart&) { m_library->LibrarySelection = {0}; };
    // This returns a setup function for one class of symbol. The library symbol is made when the
    // case runs, not when the table is built, so each case puts in its own.
    const auto symbolOfType = [](int32_t classType) {
        return [classType](const CellPart& c) {
            SIZELADSYMBOLARRAY(0, 0);
            testing_support::putSymbol(c.rung, c.side, c.column,
                                       testing_support::addLibrarySymbol("Default Library", "Mark", classType, 1));
        };
    };
    const auto rungNumber = symbolOfType(12);
    const auto contactLocation = symbolOfType(13);
    const Case cases[] = {
        {"left on an empty cell places the library's symbol", 1, 1, nothing, {}, After::Symbol},
        {"left on an empty cell with no library symbol only redraws", 1, 1, noLibrarySymbol, {}},
        {"left on a symbol drags it, a click moving nothing", 1, 1, symbol, {}},
        {"left on a transformer's end cell only redraws", 1, 1, transformerEnd, {}},
        {"left on a connecting line of an empty cell draws a wire", 7, 1, nothing, {}, After::Wire},
        {"right on a symbol opens the symbol menu", 1, 2, symbol,
         {"ContextMenu(0, r, s, c, \"\")"}},
        {"right on an enabled wire cell erases it", 1, 2, wire,
         {}, After::Empty},
        {"right on a rung number opens its menu", 1, 2, rungNumber, {"ContextMenu(0, r, s, c, \"161 162 163\")"}},
        {"right on a contact location opens its menu", 1, 2, contactLocation, {"ContextMenu(0, r, s, c, \"171\")"}},
        {"right on a rung's left line", 7, 2, nothing, {"ContextMenu(0, r, s, c, \"21 22 23\")"}},
        {"right on a rung's right line", 8, 2, nothing, {"ContextMenu(0, r, s, c, \"29 30 31\")"}},
        {"right on a stub line opens no menu", 7, 2, stub, {}},
        {"middle on a cell part does nothing", 1, 3, symbol, {}},
    };
    const CellPart first = findPart(1);
    for (const Case& c : cases) {
        const std::array<int32_t, 3> where = {first.rung, first.side, first.column};
        LadIndexCell before{};
        GETLADINDEX(first.rung, first.side, first.column, &before);
        c.cellKind(first);
        // The part is looked up again after the cell has been given its kind, within the same
        // cell, because the first lookup was for part 1 and the case may press a line instead.
        const CellPart cell = findPart(c.hot, where);
        shell::ClearPendingCalls();
        // The value 2 is a marker that the press must either leave or replace by 0. Placing a
        // symbol, drawing a wire and erasing one all end with 0, while opening a menu or a click
        // that moves nothing keeps the 2.
        Program().tables.UndoCaptions.currentKind = 2;
        editing::DiagramMouseDown(0, cell.point, c.button, false);
        EXPECT_EQ(handlerCalls(cell), c.calls) << c.name;
        const int32_t symbol = GETLADINDEXSYMBOLPTR(first.rung, first.side, first.column);
        switch (c.after) {
        case After::Unchanged: break;
        case After::Symbol: EXPECT_GT(symbol, 0) << c.name; break;
        case After::Wire: EXPECT_EQ(symbol, -1) << c.name; break;
        case After::Empty: EXPECT_EQ(symbol, 0) << c.name; break;
        }
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, c.after == After::Unchanged ? 2 : 0)
            << c.name << ": an edit without undo point ends undo";
        // The saved cell goes back, and with it the answers and the library selection are reset.
        // Without the last of these, the case with no library symbol would leave nothing to place
        // for the cases after it.
        SETLADINDEX(first.rung, first.side, first.column, &before);
        Program().pendingCalls.answers.clear();
        m_library->LibrarySelection = {4};
    }
}

// Another running copy removes the current symbol from its library: the
// window lets it go as it follows the file, and a click on an empty cell
// says so, naming it, and places nothing, until another symbol is current.
TEST_F(MouseDownTest, AClickForTheSymbolAnotherCopyRemovedSaysSoAndPlacesNothing) {
    testing_support::TemporaryFolder folder;
    const std::string library = folder.file("pumps.slb");
    // The library starts with two symbols and the second is made current. Selections count from 1,
    // so 2 is the valve contact, and 0 further down means that no symbol is current.
    testing_support::writeLibrary(library, {{"Pump Contact"}, {"Valve Contact"}}, "Pumps");
    Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"pumps.slb", QString::fromStdString(folder.path()),
                                                                  "Pumps"};
    ASSERT_EQ(m_library->LoadLibraryInSymbolLibrary(-1, -1, 0), 0);
    m_library->LibrarySelection = {2};
    // Writing the file again with one symbol plays the part of the other copy. The window learns
    // of it only through the call that follows, which the test makes itself instead of waiting for
    // a notice.
    testing_support::writeLibrary(library, {{"Pump Contact"}}, "Pumps");
    m_library->FollowLibraryFile();
    ASSERT_EQ(m_library->CurrentLibrarySymbol(), 0);

    const CellPart cell = findPart(1);
    // Messages may have been asked for already, so the test counts from here: exactly one more
    // after the first click, and still only that one after the second.
    const size_t before = m_messages.requests().size();
    editing::DiagramMouseDown(0, cell.point, 1, false);
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column), 0) << "nothing placed";
    ASSERT_EQ(m_messages.requests().size(), before + 1);
    const std::string& said = m_messages.requests().back().text;
    EXPECT_NE(said.find("'Valve Contact' was removed from the library 'Pumps' in another Trellisande window"),
              std::string::npos)
        << said;

    // Choosing a symbol that is still in the library ends the refusal. The same click on the same
    // cell then places it without another message.
    m_library->LibrarySelection = {1};
    editing::DiagramMouseDown(0, cell.point, 1, false);
    EXPECT_GT(GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column), 0) << "the symbol now current is placed";
    EXPECT_EQ(m_messages.requests().size(), before + 1);
}

// One point away from the cells serves all cases. The whole list of calls is compared rather than
// a filtered one, so a stray hover or cell call would fail the case too. The menu carries zeros
// for rung, side and column because no cell belongs to the press.
TEST_F(MouseDownTest, APressOutsideEveryCellPartBandsOrOpensTheEmptyAreaMenu) {
    struct Case {
        const char* name;
        int32_t button;
        bool gridShown;
        bool locked;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"left draws a band, which a click leaves empty", 1, true, false, {}},
        {"right opens the empty area's menu", 2, true, false, {"ContextMenu(0, 0, 0, 0, \"152 155 154\")"}},
        {"middle does nothing at all", 3, true, false, {}},
        {"left on a cell of a hidden grid draws a band", 1, false, false, {}},
        {"a locked diagram ignores the press", 1, true, true, {}},
    };
    for (const Case& c : cases) {
        SETGLBDISPLAYGRIDLAYER(c.gridShown ? 1 : 0);
        // The lock is written for each case, on or off, so the state of an earlier case or of the
        // fixture does not decide the result.
        ACCESSPERMISSIONFLAG(1, 1, c.locked ? 1 : 0);
        partAt({450, 400});
        shell::ClearPendingCalls();
        editing::DiagramMouseDown(0, QPoint(450, 400), c.button, false);
        EXPECT_EQ(PendingCalls(), c.calls) << c.name;
    }
}

// The press behaves differently depending on whether the library window is already visible. The
// first press shows it, hands it the cell to fill and waits for the button to come up; the second
// finds it visible and returns without filling in anything.
TEST_F(MouseDownTest, ARightPressOnAnEmptyCellOffersTheLibraryForIt) {
    const CellPart cell = findPart(1);
    m_library->PressedLibrarySymbol = 4;
    platform::user::setKeyDown(platform::user::VK_RBUTTON, true);
    // The button must come up during the wait, or the first press would not return. Here that
    // happens on the third turn.
    releaseOnWaitTurn(platform::user::VK_RBUTTON, 3);
    editing::DiagramMouseDown(0, cell.point, 2, false);
    EXPECT_EQ(m_waitTurns, 3) << "the library shown, the press waits for its release";
    // Two library fields are kept apart here: the symbol being pressed is reset to 0, while the
    // selection that placing uses keeps its 4.
    EXPECT_EQ(m_library->PressedLibrarySymbol, 0) << "the symbol pressed is forgotten";
    EXPECT_EQ(m_library->LibrarySelection[0], 4) << "the current symbol stays";
    EXPECT_TRUE(m_library->LibraryFillCellMode);
    EXPECT_EQ(std::vector<int32_t>({m_library->AutoSetRung, m_library->AutoSetHorzVert, m_library->AutoSetCol}),
              std::vector<int32_t>({cell.rung, cell.side, cell.column}));
    EXPECT_TRUE(m_library->isVisible());

    // The fields the first press filled are cleared by hand, so a second filling would show in the
    // checks at the end.
    m_library->LibraryFillCellMode = false;
    m_library->AutoSetRung = 0;
    // With the hook gone nothing lifts the button any more. A press that waited here would not
    // come back, so returning with button 2 still down proves that it did not wait.
    Program().seams.ProcessEvents = nullptr;
    platform::user::setKeyDown(platform::user::VK_RBUTTON, true);
    editing::DiagramMouseDown(0, cell.point, 2, false);
    EXPECT_EQ(GETMOUSEBUTTON(), 2) << "with the library shown the press returns at once, the button still down";
    EXPECT_FALSE(m_library->LibraryFillCellMode);
    EXPECT_EQ(m_library->AutoSetRung, 0);
}

// The diagram is built once with a symbol and its text, a pair of power points and three drawing
// objects, and each case presses one of them. The objects lie apart from each other, so a press
// meets only the one it is meant for.
TEST_F(MouseDownTest, DescriptionsPowerPointsAndDrawingObjectsTakeTheirPresses) {
    const CellPart first = findPart(1);
    const int32_t relay = testing_support::addLibrarySymbol("Default Library", "Relay", 1, 14);
    testing_support::putSymbol(first.rung, first.side, first.column, relay);
    testing_support::putTexts(first.rung, first.side, first.column, "K1");
    const std::array<int32_t, 3> cell = {first.rung, first.side, first.column};
    // A supply on another rung, its cells' numbers distinct.
    const int32_t supplyRung = first.rung == 3 ? 2 : 3;
    // The supply is at 2, 1, 4 or 3, 1, 2, on a rung the symbol does not use. With three different
    // numbers the text search for the address cannot match at a shifted position in a call.
    const std::array<int32_t, 3> supply = {supplyRung, 1, supplyRung == 2 ? 4 : 2};
    ASSERT_EQ(testing_support::putPowerPoints(supply, {supplyRung, 1, 5}), 0);
    const int32_t box = testing_support::addDrawingObject(3, 500, 380, 600, 440);
    const int32_t textBox = testing_support::addDrawingObject(10, 500, 200, 600, 260);
    const int32_t lockedTextBox = testing_support::addDrawingObject(10, 500, 290, 600, 350, true);
    Program().flags.ScreenReady = true;
    shell::RedrawDiagram();
    struct Case {
        const char* name;
        int32_t hot;  // 0: the drawing object's left edge
        std::array<int32_t, 3> cell;
        int32_t button;
        std::vector<std::string> calls;
        bool textBoxEdited = false;
    };
    const Case cases[] = {
        {"left on a description edits it", 2, cell, 1, {}},
        {"right on a description opens its menu", 2, cell, 2, {"ContextMenu(0, r, s, c, \"14 11\")"}},
        {"left on a power point drags it (a press without a move leaves it)", 10, supply, 1, {}},
        {"right on a power point opens its menu", 10, supply, 2, {"ContextMenu(0, r, s, c, \"14 181 183 184 185 186\")"}},
        {"left on a drawing object drags it (a press without a move leaves it)", 0, {}, 1, {}},
        {"right on a drawing object shows its options", 0, {}, 2, {}},
        {"middle on a drawing object only selects it", 0, {}, 3, {}},
        {"left inside a text box edits its text", -1, {}, 1, {}, true},
        {"left inside a locked text box edits nothing", -2, {}, 1, {}},
    };
    for (const Case& c : cases) {
        // Hot 0 is the plain object's left edge, -1 and -2 the middle of a text box.
        const QPoint objectPoint = c.hot == 0 ? QPoint(500, 410) : QPoint(550, c.hot == -1 ? 230 : 320);
        // A drawing object belongs to no cell, so its part carries zeros for the address and only
        // the point counts.
        const CellPart part = c.hot > 0 ? findPart(c.hot, c.cell) : CellPart{0, 0, 0, objectPoint};
        partAt(part.point);
        shell::ClearPendingCalls();
        editing::DiagramMouseDown(0, part.point, c.button, false);
        EXPECT_EQ(handlerCalls(part), c.calls) << c.name;
        const QPlainTextEdit* editor = m_window->Text1[0];
        if (c.hot < 0) {
            EXPECT_EQ(editor->isVisible(), c.textBoxEdited) << c.name;
        }
        if (c.textBoxEdited) {
            // The box runs from 500 to 600 and from 200 to 260. Leaving one pixel for the outline
            // on each side gives 501 to 599 and 201 to 259, which is 99 wide and 59 high.
            EXPECT_EQ(editor->geometry(), QRect(501, 201, 99, 59)) << "inside the box's outline";
        }
        // An open text is committed and all three objects are unselected, so the next press does
        // not meet an editor or a selection left by this one.
        editing::CommitTextEdits();
        for (const int32_t object : {box, textBox, lockedTextBox}) SETDRAWINGOBJECTSTATUS(0, object, 0);
    }
}

TEST_F(MouseDownTest, APressOnAMultiCellSymbolDragsItsBlockOrOpensItsMenu) {
    const int32_t symbol = testing_support::addMultiCellSymbol(2, 2, 2, 1);
    PaneRect outline{};
    GETMULTICELLSYMBOLOUTLINERECT(0, symbol, &outline);
    // The middle of the outline is used, so the press lands within the symbol whatever cells it
    // was given.
    const QPoint inside((outline.left + outline.right) / 2, (outline.top + outline.bottom) / 2);
    struct Case {
        const char* name;
        int32_t button;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> menu = {"ContextMenu(0, 0, 0, 0, \"191 192 193\")"};
    const Case cases[] = {
        {"left drags its block: a press without a move moves nothing", 1, {}},
        {"right opens its menu", 2, menu},
        {"middle opens its menu too", 3, menu},
    };
    for (const Case& c : cases) {
        shell::ClearPendingCalls();
        editing::DiagramMouseDown(0, inside, c.button, false);
        std::vector<std::string> calls;
        for (const std::string& call : PendingCalls()) {
            // Searching backwards from position 0 matches only at the start of the text, so this
            // drops the hover and cell information calls and keeps the rest. They may accompany a
            // press here and are not what the test compares.
            if (call.rfind("SetHoverCell(", 0) != 0 && call.rfind("GetCellInfo(", 0) != 0) calls.push_back(call);
        }
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

} // namespace
