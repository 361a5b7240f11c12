// The step of moving and resizing drawing objects.

#include "app/editing/move_step.h"

#include "tests/support/design_input_fixture.h"

#include <gtest/gtest.h>

namespace {

using MoveStepTest = testing_support::DesignInputTest;

// Checks the step GetMoveStepSize returns for the combinations of its two flags, with pane 0 at
// zoom 1 and 0.5. The first flag wins over the second, and snap steps of 20 and 14 become 10 and 7
// at half zoom.
TEST_F(MoveStepTest, CtrlTakesTheCellPitchElseTheSnapStepsAtThePanesZoomElseOnePixel) {
    SETSNAPGRIDVALUE(0, 20);
    SETSNAPGRIDVALUE(1, 14);
    for (const float zoom : {1.0f, 0.5f}) {
        SETSCREENZOOMVALUE(0, zoom);
        const QPoint pitch(2 * GETSYMBOLHORIZLINE(0) + GETSYMBOLSIZE(0) - 1, 2 * GETSYMBOLVERTLINE(0) + GETSYMBOLSIZE(0) - 1);
        EXPECT_EQ(editing::GetMoveStepSize(0, true, false), pitch) << zoom;
        EXPECT_EQ(editing::GetMoveStepSize(0, true, true), pitch) << zoom;
        EXPECT_EQ(editing::GetMoveStepSize(0, false, true), QPoint(qRound(20 * zoom), qRound(14 * zoom))) << zoom;
        EXPECT_EQ(editing::GetMoveStepSize(0, false, false), QPoint(1, 1)) << zoom;
    }
    // The 100 % geometry keeps its pitch whatever the panes' zoom.
    const QPoint fullSize = editing::GetMoveStepSize(2, true, false);
    // fullSize was read while pane 0 still stood at 0.5, so this reset has to come after it.
    SETSCREENZOOMVALUE(0, 1.0f);
    EXPECT_EQ(editing::GetMoveStepSize(0, true, false), fullSize);
    EXPECT_EQ(editing::GetMoveStepSize(2, false, true), QPoint(20, 14));
}

} // namespace
