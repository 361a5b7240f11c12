/*
 * Checks the key tests and the two loops that wait for the mouse button, with key states set by
 * setKeyDown instead of a real keyboard or mouse. The loops run on the test's own thread, so
 * whatever ends them has to happen inside a turn: in a timer that the wait lets fire, or in the
 * ProcessEvents seam that RunDragLoop calls. Key states, seams and flags are shared by the whole
 * process and have to be put back after use.
 */
#include "app/base/key_state.h"

#include "app/base/program_state.h"
#include "platform/user/input_state.h"
#include "platform/user/window_system_buttons.h"
#include "tests/support/input_state_filter.h"
#include "tests/support/widget_application.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace shell;
using namespace platform::user;

// Clearing the input state on both sides keeps a key left held by one test from reaching another.
// This covers key states only; a test that sets a seam or flag of Program() puts it back itself.
class KeyState : public ::testing::Test {
protected:
    void SetUp() override { resetInputState(); }
    void TearDown() override { resetInputState(); }
};

TEST_F(KeyState, EachTestIsTrueWhileItsKeyIsHeld) {
    struct Case {
        const char* name;
        int32_t key;
        bool (*test)();
    };
    const Case cases[] = {
        {"Delete", VK_DELETE, DeleteKeyDown},   {"Control", VK_CONTROL, ControlKeyDown},
        {"Shift", VK_SHIFT, ShiftKeyDown},      {"Tab", VK_TAB, TabKeyDown},
        {"Up", VK_UP, UpArrowKeyDown},          {"Down", VK_DOWN, DownArrowKeyDown},
        {"Left", VK_LEFT, LeftArrowKeyDown},    {"Right", VK_RIGHT, RightArrowKeyDown},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.test()) << c.name;
        setKeyDown(c.key, true);
        EXPECT_TRUE(c.test()) << c.name;
        setKeyDown(c.key, false);
        EXPECT_FALSE(c.test()) << c.name << " after a press that was seen";
    }
}

// The keys pile up without being released, so each step shows which one wins: right alone gives 4,
// left added gives 3, up added gives 1. With none held the result is 0.
TEST_F(KeyState, ArrowKeyDownTestsUpDownLeftRightInThatOrder) {
    EXPECT_EQ(ArrowKeyDown(), 0);
    setKeyDown(VK_RIGHT, true);
    EXPECT_EQ(ArrowKeyDown(), 4);
    setKeyDown(VK_LEFT, true);
    EXPECT_EQ(ArrowKeyDown(), 3);
    setKeyDown(VK_UP, true);
    EXPECT_EQ(ArrowKeyDown(), 1);
}

// A found code gives its position and not a plain 1, so callers must compare with 0: code 8 gives
// 1 and code 57 gives 57. The refused codes include 47 and 58, the neighbours of the digits.
TEST_F(KeyState, NumericBoxesTakeDigitsAndTheEditingCodes) {
    for (const int32_t code : {8, 13, 37, 39, 46, 48, 53, 57}) EXPECT_NE(IsNumericEditKey(code), 0) << code;
    for (const int32_t code : {0, 9, 45, 47, 58, 65, 100, 130, 1000, -8}) EXPECT_EQ(IsNumericEditKey(code), 0) << code;
    EXPECT_EQ(IsNumericEditKey(8), 1) << "its place in the list of codes";
    EXPECT_EQ(IsNumericEditKey(57), 57);
}

TEST_F(KeyState, WaitMouseReleaseReturnsWhenTheButtonIsReleased) {
    testing_support::ensureWidgetApplication();
    setKeyDown(VK_LBUTTON, true);
    int ticks = 0;
    QTimer release;
    QObject::connect(&release, &QTimer::timeout, [&ticks] {
        // A timer of interval 0 fires whenever Qt events are processed, so the ticks advance only
        // if the wait keeps processing them. It may fire again before the wait sees the release,
        // hence the check for at least 3.
        if (++ticks == 3) setKeyDown(VK_LBUTTON, false);
    });
    release.start(0);
    WaitMouseRelease();
    EXPECT_GE(ticks, 3) << "it waited for the release";
    EXPECT_EQ(asyncKeyState(VK_LBUTTON) & kKeyDownBit, 0);
}

TEST_F(KeyState, TheDragLoopProcessesEventsThenRunsThePassOnEachTurnUntilTheRelease) {
    std::string turns;
    Program().seams.ProcessEvents = [&turns] {
        turns += 'e';
        // Each turn adds an e and then a p, so a length of 5 is reached in the third turn's
        // events, at "epepe". The pass of that turn still runs and gives "epepep".
        if (turns.size() == 5) setKeyDown(VK_LBUTTON, false);
    };
    RunDragLoop([&turns] { turns += 'p'; });
    EXPECT_EQ(turns, "") << "no button, no turn";
    setKeyDown(VK_LBUTTON, true);
    RunDragLoop([&turns] { turns += 'p'; });
    Program().seams.ProcessEvents = nullptr;
    EXPECT_EQ(turns, "epepep") << "the release seen in the third turn's events ends the loop after its pass";
}

// A drag whose release the program never hears still ends: once the window
// system has the button up, once a modal window opened over it (which took
// the input, and may take the release), and once the end is asked; the loop
// goes on until then, the button held.
TEST_F(KeyState, ADragLoopEndsWithoutItsRelease) {
    testing_support::ensureInputStateFilter();
    QWidget window;
    window.show();
    MouseButtonsDown system;
    // The source keeps a reference to the local variable system, so it must be taken out again
    // before this test returns.
    setWindowSystemMouseButtonsSource([&system] { return system; });
    const struct {
        const char* name;
        std::function<void()> happen;
    } cases[] = {
        {"the window system has the button up", [&system] { system.left = false; }},
        {"a modal window opened over it",
         [] {
             QDialog modal;
             modal.setModal(true);
             modal.show();
             modal.hide();
         }},
        {"the end asked", [] { Program().flags.EndingWithoutAsking = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr int kTurnOfTheEvent = 3;
        // A backstop: if the loop missed the event of turn 3, the release in turn 1000 would still
        // end it, and the count would fail the test instead of hanging it.
        constexpr int kMostTurns = 1000;
        // The button is pressed anew for each case, because these endings do not depend on its key
        // state being cleared. Setting system.left likewise undoes the first case.
        setKeyDown(VK_LBUTTON, true);
        system.left = true;
        int turns = 0;
        Program().seams.ProcessEvents = [&] {
            if (++turns == kTurnOfTheEvent) c.happen();
            if (turns == kMostTurns) setKeyDown(VK_LBUTTON, false);
        };
        // The loop accepts an empty pass and then only processes events.
        RunDragLoop({});
        EXPECT_EQ(turns, kTurnOfTheEvent) << "the loop ended in the turn of what ended it";
        Program().seams.ProcessEvents = nullptr;
        Program().flags.EndingWithoutAsking = false;
    }
    setWindowSystemMouseButtonsSource({});
}

} // namespace
