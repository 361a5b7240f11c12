/*
 * Checks the polled key state and the cursor position, both held outside the test objects and
 * shared by all callers. Querying a key has a side effect: it clears that key's
 * pressed-since-last-query bit, so the number and order of queries matter in these tests.
 */
#include "platform/user/input_state.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::user;

// The state outlives each test, so it is reset on both sides to keep keys from leaking into or out
// of a test.
class InputState : public ::testing::Test {
protected:
    void SetUp() override { resetInputState(); }
    void TearDown() override { resetInputState(); }
};

TEST_F(InputState, StateValueFollowsPressesReleasesAndQueries) {
    struct Step {
        const char* name;
        int pressOrRelease;  // 1 press, 0 release, -1 neither
        uint16_t expected;
    };
    // The rows form one sequence: each query changes what the next row sees, so they cannot be
    // reordered.
    const Step steps[] = {
        {"untouched key", -1, 0},
        {"pressed: down and latched", 1, kKeyDownBit | kPressedSinceLastQueryBit},
        {"held: the query cleared the latch", -1, kKeyDownBit},
        {"released after the query", 0, 0},
        {"pressed again", 1, kKeyDownBit | kPressedSinceLastQueryBit},
    };
    for (const Step& step : steps) {
        if (step.pressOrRelease >= 0) setKeyDown(VK_LBUTTON, step.pressOrRelease == 1);
        EXPECT_EQ(asyncKeyState(VK_LBUTTON), step.expected) << step.name;
    }
}

TEST_F(InputState, ClickBetweenQueriesIsSeenExactlyOnce) {
    setKeyDown(VK_ESCAPE, true);
    setKeyDown(VK_ESCAPE, false);
    // The release drops the down bit but leaves the latch, so a click that falls between two
    // queries is still reported.
    EXPECT_EQ(asyncKeyState(VK_ESCAPE), kPressedSinceLastQueryBit);
    EXPECT_EQ(asyncKeyState(VK_ESCAPE), 0);
}

TEST_F(InputState, EachKeyKeepsItsOwnLatch) {
    setKeyDown(VK_LBUTTON, true);
    setKeyDown(VK_RBUTTON, true);
    asyncKeyState(VK_LBUTTON);
    EXPECT_EQ(asyncKeyState(VK_RBUTTON), kKeyDownBit | kPressedSinceLastQueryBit)
        << "querying one key must not clear another's latch";
    EXPECT_EQ(asyncKeyState(VK_MBUTTON), 0);
}

TEST_F(InputState, KeysOutsideTheTableAreIgnored) {
    // Valid keys run from 0 to 255; -1 and 256 sit just outside either end.
    for (int32_t key : {-1, 256, 100000}) {
        setKeyDown(key, true);
        EXPECT_EQ(asyncKeyState(key), 0) << key;
    }
    EXPECT_EQ(asyncKeyState(255), 0);
}

TEST_F(InputState, ResetReleasesEverythingAndClearsLatches) {
    setKeyDown(VK_MBUTTON, true);
    resetInputState();
    EXPECT_EQ(asyncKeyState(VK_MBUTTON), 0);
}

TEST_F(InputState, TheCursorKeepsItsLastPositionThroughAReset) {
    setCursorPosition({640, -20});
    resetInputState();
    EXPECT_EQ(cursorPosition().x, 640);
    EXPECT_EQ(cursorPosition().y, -20);
}

TEST_F(InputState, MovingTheCursorIsReadBackAndKeptAsTheLastRequest) {
    // Starts from a known empty request, whatever earlier tests moved.
    forgetCursorRequest();
    EXPECT_FALSE(lastCursorRequest().has_value());
    moveCursor({25, 700});
    ASSERT_TRUE(lastCursorRequest().has_value());
    EXPECT_EQ(lastCursorRequest()->x, 25);
    EXPECT_EQ(lastCursorRequest()->y, 700);
    EXPECT_EQ(cursorPosition().x, 25);
    EXPECT_EQ(cursorPosition().y, 700);
    setCursorPosition({1, 2});
    EXPECT_EQ(lastCursorRequest()->x, 25) << "the mouse moving is no request";
}

} // namespace
