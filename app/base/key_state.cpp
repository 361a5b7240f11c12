// Key-state tests over the platform's input state.

#include "app/base/key_state.h"

#include "app/base/events.h"
#include "app/base/program_state.h"
#include "platform/user/input_state.h"
#include "platform/user/window_system_buttons.h"
#include "tr10.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <array>
#include <chrono>

namespace shell {
namespace {

using namespace platform::user;

// One turn of a drag loop: the poll timer's real interval.
constexpr std::chrono::milliseconds kDragTurn{10};

bool keyDown(VirtualKey key) { return (asyncKeyState(key) & kKeyDownBit) != 0; }

// The loop behind every drag and release wait here. Each turn handles events, which is how a
// release becomes known, then runs the pass, and ends when held() turns false or the wait is
// interrupted. The pass may be empty.
void runTurnsWhile(const std::function<bool()>& held, const std::function<void()>& pass) {
    using Clock = std::chrono::steady_clock;
    const WaitInterruption interruption;
    while (held() && !interruption.happened()) {
        const Clock::time_point turnEnd = Clock::now() + kDragTurn;
        ProcessPendingEvents();
        if (pass) pass();
        LetGoOfReleasesNeverHeard();
        // Sleeps only for what is left of the turn: after 4 ms of work about 6 ms, after 12 ms not
        // at all.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(turnEnd - Clock::now());
        if (left.count() > 0) QThread::msleep(static_cast<unsigned long>(left.count()));
    }
}

} // namespace

WaitInterruption::WaitInterruption() : m_modalChangesAtStart(modalWindowChanges()) {}

bool WaitInterruption::happened() const {
    // The count is compared, not the present modal window, so a dialog that opened and closed
    // again within one turn still ends the wait.
    return Program().flags.EndingWithoutAsking || modalWindowChanges() != m_modalChangesAtStart;
}

void LetGoOfReleasesNeverHeard() {
    if (!heldButtonIsUpInWindowSystem()) return;
    // Delivers the events still under way first, so that a release already sent arrives as an
    // ordinary event and only one that never comes is made up for below. Event handlers can run
    // during this call.
    QGuiApplication::sync();
    letGoOfButtonsUpInWindowSystem();
}

bool DeleteKeyDown() { return keyDown(VK_DELETE); }
bool ControlKeyDown() { return keyDown(VK_CONTROL); }
bool ShiftKeyDown() { return keyDown(VK_SHIFT); }
bool TabKeyDown() { return keyDown(VK_TAB); }
bool UpArrowKeyDown() { return keyDown(VK_UP); }
bool DownArrowKeyDown() { return keyDown(VK_DOWN); }
bool LeftArrowKeyDown() { return keyDown(VK_LEFT); }
bool RightArrowKeyDown() { return keyDown(VK_RIGHT); }

int32_t ArrowKeyDown() {
    constexpr std::array<VirtualKey, 4> kArrows = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
    for (size_t i = 0; i < kArrows.size(); ++i) {
        // 1 is up, 2 down, 3 left and 4 right; with several held, the first in this order wins.
        if (keyDown(kArrows[i])) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

int32_t IsNumericEditKey(int32_t characterCode) {
    // The codes in the order of the classic list "008,013,037,...", whose
    // 1-based text position is the result.
    constexpr std::array<int32_t, 15> kAccepted = {8, 13, 37, 39, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
    for (size_t i = 0; i < kAccepted.size(); ++i) {
        // Each entry of that list takes three digits and a comma, so entry i starts at 4 * i + 1:
        // code 37, at index 2, gives 9. That leaves 0 free to mean a refused key.
        if (kAccepted[i] == characterCode) return static_cast<int32_t>(4 * i + 1);
    }
    return 0;
}

CursorPlace CursorAndWindowUnderIt() {
    const ScreenPoint cursor = cursorPosition();
    const QPoint screen(cursor.x, cursor.y);
    // widgetAt gives null where no widget of the program lies under the point, so callers must
    // expect a null window.
    return {screen, QApplication::widgetAt(screen)};
}

void RunDragLoop(const std::function<void()>& pass) {
    runTurnsWhile([] { return GETMOUSEBUTTON() != 0; }, pass);
}

void RunLeftButtonDragLoop(const std::function<void()>& pass) {
    // Stops as soon as the value is anything but 1, where RunDragLoop goes on for any value other
    // than 0.
    runTurnsWhile([] { return GETMOUSEBUTTON() == 1; }, pass);
}

void WaitMouseRelease() { RunDragLoop({}); }

void WaitKeyRelease(bool (*keyDown)()) { runTurnsWhile(keyDown, {}); }

} // namespace shell
