// The input-state service: one down flag and one latch per key, the cursor
// position and the last request to move the cursor.

#include "platform/user/input_state.h"

#include <QCursor>
#include <QGuiApplication>
#include <array>
#include <cstddef>
#include <utility>

namespace platform::user {
namespace {

// Holds the process-wide key, cursor and modal-change state, written as events arrive and read
// back by polling. Each piece lives in a function-local static, built on first use, so no caller
// depends on the order in which globals are set up. A key's latch is set by a press and cleared by
// asyncKeyState alone or by a full reset.
constexpr int32_t kKeyCount = 256;

struct KeyState {
    bool down = false;
    bool pressedSinceLastQuery = false;
};

std::array<KeyState, kKeyCount>& keys() {
    static std::array<KeyState, kKeyCount> state{};
    return state;
}

ScreenPoint& cursor() {
    static ScreenPoint position;
    return position;
}

std::optional<ScreenPoint>& cursorRequest() {
    static std::optional<ScreenPoint> request;
    return request;
}

std::function<void(int32_t)>& queryObserver() {
    static std::function<void(int32_t)> observer;
    return observer;
}

bool isKnownKey(int32_t key) { return key >= 0 && key < kKeyCount; }

uint64_t& modalChanges() {
    static uint64_t changes = 0;
    return changes;
}

} // namespace

void setKeyDown(int32_t key, bool down) {
    if (!isKnownKey(key)) return;
    KeyState& state = keys()[static_cast<size_t>(key)];
    state.down = down;
    // A release leaves the latch set. A press and release between two queries thus reads 0x0001,
    // then 0; a key still held reads 0x8001, then 0x8000.
    if (down) state.pressedSinceLastQuery = true;
}

bool keyHeldNow(int32_t key) { return isKnownKey(key) && keys()[static_cast<size_t>(key)].down; }

void setKeyQueryObserver(std::function<void(int32_t key)> observer) { queryObserver() = std::move(observer); }

uint16_t asyncKeyState(int32_t key) {
    // Runs before the range check and the read, so the observer also hears of unknown keys, and a
    // setKeyDown it makes already shows in this answer.
    if (queryObserver()) queryObserver()(key);
    if (!isKnownKey(key)) return 0;
    KeyState& state = keys()[static_cast<size_t>(key)];
    uint16_t value = state.down ? kKeyDownBit : 0;
    if (state.pressedSinceLastQuery) value |= kPressedSinceLastQueryBit;
    state.pressedSinceLastQuery = false;
    return value;
}

void setCursorPosition(ScreenPoint position) { cursor() = position; }

ScreenPoint cursorPosition() { return cursor(); }

void moveCursor(ScreenPoint position) {
    cursor() = position;
    cursorRequest() = position;
    // The position and request are recorded above in either case; without an application object or
    // offscreen, only the real pointer stays put.
    if (qGuiApp && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QCursor::setPos(position.x, position.y);
    }
}

std::optional<ScreenPoint> lastCursorRequest() { return cursorRequest(); }

void forgetCursorRequest() { cursorRequest().reset(); }

// The count only grows, so a waiting caller can save it at the start and compare later.
void noteModalWindowChange() { ++modalChanges(); }

uint64_t modalWindowChanges() { return modalChanges(); }

void resetInputState() { keys().fill(KeyState{}); }

} // namespace platform::user
