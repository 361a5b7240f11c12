// Switching snapping on and off, and the snap grid's bitmaps of both panes.

#include "app/editing/snap_grid.h"

#include "app/editing/move_step.h"
#include "platform/gdi/surfaces.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

namespace snap_grid_test {

using testing_support::Program;

// Switches the snap grid, changes its spacing, zoom and window size, and reads back the enabled
// and visible flags, the bitmap handles and the pixels drawn. The flags are separate: enabling
// makes the grid count for movement, while showing it also depends on the drawing tool, the
// selection and the highlighted cells. Spacing, colour and zoom take effect on the bitmaps when
// they are rebuilt, so a test sets them first and rebuilds before it counts dots.
class SnapGridTest : public testing_support::DesignInputTest {
protected:
    void TearDown() override {
        SETSNAPGRIDENABLED(0);
        SETSCREENZOOMVALUE(0, 1.0f);
        DesignInputTest::TearDown();
    }
    // How many pixels of the pane's dot bitmap have the dot colour, red.
    static int dots(int32_t pane) {
        const QImage& image = platform::gdi::selectedBitmap(GETSNAPGRIDBITMAPHDC(pane))->image;
        int found = 0;
        for (int y = 0; y < image.height(); ++y) {
            // The mask drops the alpha byte. The grid colour is set as 0x0000FF with red in the
            // low byte, while QImage keeps red in the high one, so the same red reads 0xFF0000
            // here.
            for (int x = 0; x < image.width(); ++x) found += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
        }
        return found;
    }
};

TEST_F(SnapGridTest, SwitchingOnShowsTheGridOnlyForAToolOrASelectionAndTwiceReturnsToTheStart) {
    editing::SetSnapToGrid(true);
    EXPECT_NE(GETSNAPGRIDENABLED(), 0);
    EXPECT_EQ(GETSNAPGRIDVISIBLE(), 0) << "nothing selected and no tool: enabled, not shown";
    editing::SetSnapToGrid(false);
    EXPECT_EQ(GETSNAPGRIDENABLED(), 0);
    EXPECT_EQ(GETSNAPGRIDVISIBLE(), 0);

    Program().designInput.DrawingToolKind = tr10::kObjectRectangle;
    editing::SetSnapToGrid(true);
    EXPECT_NE(GETSNAPGRIDVISIBLE(), 0) << "a tool is active";
    editing::SetSnapToGrid(false);
    Program().designInput.DrawingToolKind = 0;

    testing_support::addDrawingObject(3, 100, 100, 160, 160);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    editing::SetSnapToGrid(true);
    EXPECT_NE(GETSNAPGRIDVISIBLE(), 0) << "an object is selected";
    editing::SetSnapToGrid(false);
    // The object is still selected, so this shows that highlighted cells outweigh a selection.
    Program().CurrentHighlightArea.set = 1;
    editing::SetSnapToGrid(true);
    EXPECT_EQ(GETSNAPGRIDVISIBLE(), 0) << "with cells highlighted the grid stays hidden";
}

TEST_F(SnapGridTest, AStepUnderThreePixelsShowsNoDotsYetStillRounds) {
    SETSNAPGRIDVALUE(0, 20);
    SETSNAPGRIDVALUE(1, 20);
    SETSNAPGRIDCOLOR(0x0000FF);
    editing::RebuildSnapGridBitmaps();
    EXPECT_GT(dots(0), 0);
    // A spacing of 20 at zoom 0.1 gives 20 * 0.1 = 2 pixels, below the limit of 3 for drawing
    // dots, but the move step still uses it.
    SETSCREENZOOMVALUE(0, 0.1f);
    editing::RebuildSnapGridBitmaps();
    EXPECT_EQ(dots(0), 0) << "steps of 2 pixels";
    EXPECT_EQ(editing::GetMoveStepSize(0, false, true), QPoint(2, 2)) << "yet the step is taken";
}

TEST_F(SnapGridTest, ResizingTheWindowRebuildsBothPairsAtTheFramesNewSizes) {
    const int32_t dotsBefore = GETSNAPGRIDBITMAPHDC(1);
    const int32_t maskBefore = GETSNAPGRIDBITMAPMASKHDC(0);
    layOut(1280, 1024, 900, 650);
    for (const int32_t pane : {0, 1}) {
        // The frames of panes 0 and 1 are picture windows 3 and 4.
        const QWidget* frame = m_window->picwindow[static_cast<size_t>(3 + pane)];
        EXPECT_EQ(GETSNAPGRIDBITMAPSIZE(pane, 0), frame->width()) << pane;
        EXPECT_EQ(GETSNAPGRIDBITMAPSIZE(pane, 1), frame->height()) << pane;
        EXPECT_NE(GETSNAPGRIDBITMAPHDC(pane), 0) << pane;
        EXPECT_NE(GETSNAPGRIDBITMAPMASKHDC(pane), 0) << pane;
    }
    // Different handles show that new bitmaps were made; one dot bitmap and one mask are compared,
    // from different panes.
    EXPECT_NE(GETSNAPGRIDBITMAPHDC(1), dotsBefore);
    EXPECT_NE(GETSNAPGRIDBITMAPMASKHDC(0), maskBefore);
}

} // namespace snap_grid_test
