// Key-state tests over the platform's input state.

#include "app/base/key_state.h"

#include "platform/user/input_state.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QThread>
#include <array>

namespace shell {
namespace {

using namespace platform::user;

constexpr unsigned long kPollMilliseconds = 1;

bool keyDown(VirtualKey key) { return (asyncKeyState(key) & kKeyDownBit) != 0; }

} // namespace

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
        if (keyDown(kArrows[i])) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

int32_t IsNumericEditKey(int32_t characterCode) {
    // The codes in the order of the classic list "008,013,037,...", whose
    // 1-based text position is the result.
    constexpr std::array<int32_t, 15> kAccepted = {8, 13, 37, 39, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
    for (size_t i = 0; i < kAccepted.size(); ++i) {
        if (kAccepted[i] == characterCode) return static_cast<int32_t>(4 * i + 1);
    }
    return 0;
}

void WaitMouseRelease() {
    while (GETMOUSEBUTTON() != 0) {
        QCoreApplication::processEvents();
        QThread::msleep(kPollMilliseconds);
    }
}

} // namespace shell
