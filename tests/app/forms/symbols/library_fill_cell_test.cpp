#include "app/base/picture_box.h"
#include "app/editing/mouse_down.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/library_builder.h"
#include "tests/support/temporary_folder.h"

#include <QApplication>

namespace {

using shell::Program;
using CellPart = testing_support::DesignInputTest::CellPart;
using testing_support::InputStep;

class LibraryFillCell : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        testing_support::writeLibrary(m_folder.file("lib.slb"), {{"S1"}, {"S2"}, {"S3"}});
        Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"", QString::fromStdString(m_folder.path()), ""};
        m_library->setGeometry(700, 100, 320, 200);
        m_library->LoadLibraryProcedure("Test Library", 0, true);
        shell::ClearPendingCalls();
    }
    // A right press on an empty cell of the diagram, released at once.
    CellPart openForEmptyCell() {
        const CellPart cell = findPart(1);
        platform::user::setKeyDown(platform::user::VK_RBUTTON, true);
        releaseOnWaitTurn(platform::user::VK_RBUTTON, 1);
        editing::DiagramMouseDown(0, cell.point, 2, false);
        Program().seams.ProcessEvents = nullptr;
        return cell;
    }
    QPoint cellCentre(int32_t position) const {
        const int32_t side = m_library->PRV_GridCellBoxSize;
        return {(position - 1) * side + side / 2, side / 2};
    }
    void pressAndRelease(int32_t position) {
        testing_support::ScriptedInput input;
        input.play({{1, {}, m_library->Picture1, cellCentre(position), 2}});
    }
    std::string placed(const CellPart& cell) const {
        return "PlaceSymbol(" + std::to_string(cell.rung) + ", " + std::to_string(cell.side) + ", " +
               std::to_string(cell.column) + ", 0, 1)";
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(LibraryFillCell, APressAndReleaseOnASymbolFillsTheCellAndHidesTheBrowser) {
    for (const int32_t position : {2, 2}) {
        const CellPart cell = openForEmptyCell();
        ASSERT_TRUE(m_library->isVisible());
        ASSERT_TRUE(m_library->LibraryFillCellMode);
        shell::ClearPendingCalls();
        pressAndRelease(position);
        EXPECT_EQ(m_library->LibrarySelection[0], 2);
        EXPECT_EQ(count(placed(cell)), 1) << "the symbol already current is placed too";
        EXPECT_EQ(count("DisableUndoRedo"), 1);
        EXPECT_FALSE(m_library->isVisible());
        EXPECT_FALSE(m_library->LibraryFillCellMode);
        EXPECT_EQ(m_library->AutoSetRung, 0);
    }
}

TEST_F(LibraryFillCell, LosingTheActivationHidesTheBrowserAndForgetsTheCell) {
    openForEmptyCell();
    ASSERT_TRUE(m_library->isVisible());
    m_library->activateWindow();
    QApplication::processEvents();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    EXPECT_FALSE(m_library->isVisible());
    EXPECT_FALSE(m_library->LibraryFillCellMode);
    EXPECT_EQ(count("PlaceSymbol"), 0);
}

} // namespace
