/*
 * Exercises filling an empty diagram cell from the symbol library browser. The fixture writes a
 * library of three symbols to a temporary folder and loads it into the browser; a right press on
 * an empty cell then opens the browser in its fill mode, and a press on a symbol ends that mode
 * with the symbol in the diagram. The tests read the cell back from the ladder tables, so they
 * check what was stored and not only what the window shows. The last test calls the placing
 * directly, after another process has changed the library file.
 */
#include "app/base/picture_box.h"
#include "app/editing/mouse_down.h"
#include "app/editing/symbol_placing.h"
#include "tests/support/deadline.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/library_builder.h"
#include "tests/support/other_copy.h"
#include "tests/support/temporary_folder.h"

#include <QApplication>

namespace {

using shell::Program;
using CellPart = testing_support::DesignInputTest::CellPart;
using testing_support::InputStep;

class LibraryFillCell : public testing_support::DesignInputTest {
protected:
    // The order counts: the library must be on disk and its folder entered in the recent file slot
    // before the load looks for it by description. Calls queued by the load are dropped at the
    // end, so none of them runs in the middle of a test.
    void SetUp() override {
        DesignInputTest::SetUp();
        testing_support::writeLibrary(m_folder.file("lib.slb"), {{"S1"}, {"S2"}, {"S3"}});
        Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"", QString::fromStdString(m_folder.path()), ""};
        m_library->setGeometry(700, 100, 320, 200);
        m_library->LoadLibraryProcedure("Test Library", 0, true);
        shell::ClearPendingCalls();
    }
    // A right press on an empty cell of the diagram, released at once.
    CellPart openForEmptyCell(std::optional<std::array<int32_t, 3>> where = std::nullopt) {
        const CellPart cell = findPart(1, where);
        // The key state and its release are both arranged before the press, because
        // DiagramMouseDown handles the whole press before the test gets control back. The
        // ProcessEvents seam is emptied afterwards so that later event handling no longer goes
        // through it.
        platform::user::setKeyDown(platform::user::VK_RBUTTON, true);
        releaseOnWaitTurn(platform::user::VK_RBUTTON, 1);
        editing::DiagramMouseDown(0, cell.point, 2, false);
        Program().seams.ProcessEvents = nullptr;
        return cell;
    }
    // Gives a point in the top row of the grid only, with positions counted from 1. With a side of
    // 40, position 2 gives (40 + 20, 20) = (60, 20).
    QPoint cellCentre(int32_t position) const {
        const int32_t side = m_library->PRV_GridCellBoxSize;
        return {(position - 1) * side + side / 2, side / 2};
    }
    void pressAndRelease(int32_t position) {
        testing_support::ScriptedInput input;
        input.play({{1, {}, m_library->Picture1, cellCentre(position), 2}});
    }
    // The name and library of the symbol the cell holds.
    static std::pair<std::string, std::string> placed(const CellPart& cell) {
        LadIndexCell held{};
        GETLADINDEX(cell.rung, cell.side, cell.column, &held);
        // A pointer of 0 or less means the cell holds no symbol, so a pair of empty strings stands
        // for an empty cell.
        if (held.symbolPointer <= 0) return {};
        LadSymbol symbol{};
        GETLADSYMBOLSTRUCTURE(held.symbolPointer, &symbol);
        // The fields have a fixed width, are padded with blanks and need no terminating null,
        // hence the explicit size. In an all-blank field find_last_not_of gives npos, and npos + 1
        // wraps to 0, which yields an empty string.
        const auto trimmed = [](const char* text, size_t size) {
            std::string field(text, size);
            return field.substr(0, field.find_last_not_of(' ') + 1);
        };
        return {trimmed(symbol.name, sizeof symbol.name), trimmed(symbol.libraryName, sizeof symbol.libraryName)};
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(LibraryFillCell, APressAndReleaseOnASymbolFillsTheCellAndHidesTheBrowser) {
    // The second round fills another empty cell with the symbol already current.
    for (const std::array<int32_t, 3> where : {std::array<int32_t, 3>{2, 1, 2}, std::array<int32_t, 3>{3, 1, 2}}) {
        const CellPart cell = openForEmptyCell(where);
        ASSERT_TRUE(m_library->isVisible());
        ASSERT_TRUE(m_library->LibraryFillCellMode);
        // Drops what opening the browser queued, so that the outcome below comes from the press
        // alone.
        shell::ClearPendingCalls();
        pressAndRelease(2);
        EXPECT_EQ(m_library->LibrarySelection[0], 2);
        EXPECT_EQ(placed(cell), std::make_pair(std::string("S2"), std::string("Test Library")))
            << "the symbol already current is placed too";
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo is cleared";
        EXPECT_FALSE(m_library->isVisible());
        EXPECT_FALSE(m_library->LibraryFillCellMode);
        EXPECT_EQ(m_library->AutoSetRung, 0);
    }
}

TEST_F(LibraryFillCell, LosingTheActivationHidesTheBrowserAndForgetsTheCell) {
    const CellPart cell = openForEmptyCell();
    ASSERT_TRUE(m_library->isVisible());
    // The browser has to hold the activation first; otherwise activating the main window would
    // take nothing away from it.
    m_library->activateWindow();
    QApplication::processEvents();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
    EXPECT_FALSE(m_library->isVisible());
    EXPECT_FALSE(m_library->LibraryFillCellMode);
    EXPECT_EQ(placed(cell), std::make_pair(std::string(), std::string()));
}

// Another running copy changed the library just before the placing, which
// the window has not taken in yet: the diagram gets the symbol the window
// shows as current, found by its name, or none, with a message saying why.
TEST_F(LibraryFillCell, APlacingBehindTheLibraryFilePlacesTheShownSymbolOrNone) {
    testing_support::writeLibrary(m_folder.file("TRASH_CA.SLB"), {{"Old1"}}, "TRASH CAN");
    m_library->show();
    struct Case {
        const char* name;
        const char* library;
        const char* file;
        const char* change;
        // The symbol's name for "remove", the library's description for "empty".
        const char* argument;
        std::string placed;
        std::string message;
    };
    // The diagram keeps its own copy of each symbol it took: once it holds
    // S2, S2 is placed from it, whatever the library holds.
    const std::vector<Case> cases = {
        {"the symbol removed", "Test Library", "lib.slb", "remove", "S2", "",
         "'S2' was removed from the library in another Trellisande window; the library is shown as it is now."},
        {"another symbol removed", "Test Library", "lib.slb", "remove", "S1", "S2", ""},
        {"the trash emptied", "TRASH CAN", "TRASH_CA.SLB", "empty", "TRASH CAN", "",
         "'Old1' was removed from the library in another Trellisande window; the library is shown as it is now."},
    };
    // The cases share one diagram, so their order matters: the one expecting no symbol after S2 is
    // removed must run before the one that places S2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the symbol that the case before may have removed from the file.
        testing_support::writeLibrary(m_folder.file("lib.slb"), {{"S1"}, {"S2"}, {"S3"}});
        m_library->LoadLibraryProcedure(c.library, 0, true);
        // Makes S2 current in the test library; in the trash the symbol current after the load is
        // used.
        if (std::string(c.file) == "lib.slb") pressAndRelease(2);
        const CellPart cell = findPart(1);
        // Counted before the change, so a message from an earlier case is not taken for one of
        // this placing.
        const size_t shown = m_messages.requests().size();
        ASSERT_TRUE(testing_support::otherCopyChanges(c.change, QString::fromStdString(m_folder.file(c.file)),
                                                      c.argument));
        // Follows the change directly, with no event turn run here in between, so the window still
        // shows the old library.
        editing::PlaceSymbol(cell.rung, cell.side, cell.column, 0, 1);
        EXPECT_EQ(placed(cell).first, c.placed);
        const auto& said = m_messages.requests();
        EXPECT_EQ(said.size(), shown + (c.message.empty() ? 0 : 1));
        EXPECT_EQ(said.size() > shown ? said.back().text : std::string(), c.message);
        // Empties the cell again for the next case, which looks for an empty one in the same
        // diagram.
        const LadIndexCell empty{};
        SETLADINDEX(cell.rung, cell.side, cell.column, &empty);
    }
}

} // namespace
