// The auto-scroll steps at a pane's edges, with the pointer pulled back and
// the cursor put there, and snapping to the snap grid, through the exports.

#include "tests/support/diagram_fixture.h"

#include "platform/user/input_state.h"
#include "platform/user/windows.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

namespace {

using testing_support::DiagramFixture;

// An origin away from zero, with different x and y, makes a cursor position left in client
// coordinates, or one with the axes swapped, fail the comparison.
constexpr platform::user::ScreenOrigin kClientOrigin{700, 300};
constexpr int32_t kSize = 400;
constexpr int32_t kMargin = 10;

// Each test registers its own window, because the scroll export takes a window handle and the
// expected cursor position depends on that window's client origin.
class DragSteps : public ::testing::Test {
protected:
    void SetUp() override {
        auto window = std::make_unique<platform::user::Window>(platform::user::WindowKind::PictureBox);
        window->setClientOrigin(kClientOrigin);
        // The registry takes ownership of the window here, so the fixture keeps just the handle,
        // which TearDown needs to unregister it.
        m_window = static_cast<int32_t>(platform::user::registerWindow(std::move(window)));
        // The last cursor request is kept outside the fixture; without this reset, one made by an
        // earlier test could be taken for this test's own.
        platform::user::forgetCursorRequest();
    }
    void TearDown() override { platform::user::unregisterWindow(m_window); }

    struct Steps {
        PanePoint point;
        int32_t horizontal;
        int32_t vertical;
    };

    // The vertical axis scrolled to position, maximum 1000; the horizontal
    // one at 500 of 1000 and allowed unless said.
    Steps scroll(PanePoint point, int32_t position, bool verticalAllowed = true, bool horizontalAllowed = true) {
        // No case expects -99, so a step the export leaves unwritten cannot pass for a step of 0.
        Steps steps{point, -99, -99};
        AUTOSCROLLINGVALUES(m_window, &steps.point, kSize, kSize, 500, 1000, position, 1000, kMargin,
                            horizontalAllowed ? 1 : 0, &steps.horizontal, verticalAllowed ? 1 : 0, &steps.vertical);
        return steps;
    }

    DiagramFixture m_diagram;  // pane 0 at 100 %: origin 95
    int32_t m_window = 0;
};

// With size 400 and margin 10 the bottom limit is 390: a pointer at 390 or beyond is pulled to 389
// and steps 25, while one already at 389 stays and steps 3. The scroll range cuts the step, so
// from position 990 of 1000 only 10 remain.
TEST_F(DragSteps, TheStepsAtEachEdgeAndTheScrollRange) {
    const struct {
        const char* name;
        int32_t y;
        int32_t position;
        int32_t expectedY;
        int32_t expectedStep;
    } cases[] = {
        {"one pixel inside the bottom limit", kSize - kMargin - 1, 500, kSize - kMargin - 1, 3},
        {"on the bottom limit", kSize - kMargin, 500, kSize - kMargin - 1, 25},
        {"far below the pane", 5000, 500, kSize - kMargin - 1, 25},
        {"between the margins", 200, 500, 200, 0},
        {"one pixel inside the top limit", kMargin + 1, 500, kMargin + 1, -3},
        {"on the top limit", kMargin, 500, kMargin + 1, -25},
        {"at position 10 the step up stops at 0", -40, 10, kMargin + 1, -10},
        {"at position 990 the step down stops at the maximum", kSize, 990, kSize - kMargin - 1, 10},
    };
    for (const auto& c : cases) {
        const Steps steps = scroll({200, c.y}, c.position);
        EXPECT_EQ(steps.point.y, c.expectedY) << c.name;
        EXPECT_EQ(steps.vertical, c.expectedStep) << c.name;
        EXPECT_EQ(steps.horizontal, 0) << c.name;
        EXPECT_EQ(steps.point.x, 200) << c.name;
    }
}

TEST_F(DragSteps, APulledPointerPutsTheCursorThereOnTheScreen) {
    scroll({200, 200}, 500);
    // At 389 the pane still scrolls by 3, but the pointer is not moved, so a step alone must not
    // request the cursor.
    scroll({200, kSize - kMargin - 1}, 500);
    EXPECT_FALSE(platform::user::lastCursorRequest()) << "no pull, no cursor request";

    const Steps steps = scroll({-3, kSize + 50}, 500);
    EXPECT_EQ(steps.horizontal, -25);
    EXPECT_EQ(steps.vertical, 25);
    const std::optional<platform::user::ScreenPoint> cursor = platform::user::lastCursorRequest();
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(cursor);
    // Pulled to (11, 389) in the pane, which is (711, 689) on the screen.
    EXPECT_EQ(cursor->x, kClientOrigin.x + kMargin + 1);
    EXPECT_EQ(cursor->y, kClientOrigin.y + kSize - kMargin - 1);
}

TEST_F(DragSteps, ADirectionThatIsNotAllowedGetsNoStep) {
    // The pointer lies beyond both limits, where an allowed direction would step 25.
    const Steps steps = scroll({kSize, kSize}, 500, false, false);
    EXPECT_EQ(steps.horizontal, 0);
    EXPECT_EQ(steps.vertical, 0);
}

// The value is measured from origin 95, rounded to whole steps, held to the limits, and then the
// origin and addend are added. For 101 with step 10, the distance 6 rounds to 10 and gives 105.
// The limits are distances from the origin too: for 200 the distance is held to 5, giving 100,
// which need not lie on a step.
TEST_F(DragSteps, SnappingCountsWholeStepsFromThePaneOrigin) {
    const struct {
        const char* name;
        int32_t minimum, maximum, step, value, addend, expected;
    } cases[] = {
        {"half a step rounds down", 0, 30000, 10, 100, 0, 95},
        {"past half a step rounds up", 0, 30000, 10, 101, 0, 105},
        {"an odd step", 0, 30000, 9, 101, 0, 104},
        {"the addend follows", 0, 30000, 10, 101, 3, 108},
        {"held to the minimum", 20, 30000, 10, 101, 0, 115},
        {"held to the maximum", 0, 5, 10, 200, 0, 100},
        {"a step of 0 counts as 1", 0, 30000, 0, 101, 0, 101},
        {"a negative step counts as 1", 0, 30000, -4, 101, 0, 101},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CALCSNAPGRIDVALUE(0, c.minimum, c.maximum, c.step, c.value, c.addend), c.expected) << c.name;
    }
    EXPECT_EQ(CALCSNAPGRIDVALUE(2, 0, 30000, 10, 101, 0), 105) << "the 100 % reference has the same origin";
    EXPECT_EQ(CALCSNAPGRIDVALUE(3, 0, 30000, 10, 101, 0), 0) << "no such pane";
}

} // namespace
