// The mouse-button and key state that the engine and the input poll query
// asynchronously, and the cursor position. The program's event filter feeds
// them from the window system's events, Shift and Ctrl from the modifiers
// those report; tests set them directly.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace platform::user {

// Virtual-key codes keep their classic values, since callers pass them as numbers.
enum VirtualKey : int32_t {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_TAB = 0x09,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_ESCAPE = 0x1B,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
};

// Bits of a key's state value.
constexpr uint16_t kKeyDownBit = 0x8000;
constexpr uint16_t kPressedSinceLastQueryBit = 0x0001;

// Records a press or a release of a key (0..255). A press also latches the
// key as pressed since the last query, so a click that is over before the
// next query is still seen once.
void setKeyDown(int32_t key, bool down);

// The key's state value: kKeyDownBit while it is down, plus
// kPressedSinceLastQueryBit when it was pressed since this key was last
// queried. Each query clears that key's latch. 0 for keys outside 0..255.
uint16_t asyncKeyState(int32_t key);

// Whether the key is down, read without touching its latch or telling the
// observer below: for the program's own checks of its state, not the polls'.
bool keyHeldNow(int32_t key);

// Runs the observer at the start of every query of a key's state, before the
// state is read, with the key queried; empty removes it. Tests use it to let
// scripted input move on as the program reads the buttons.
void setKeyQueryObserver(std::function<void(int32_t key)> observer);

// The cursor position on the screen, as the program last saw the mouse.
struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};
void setCursorPosition(ScreenPoint position);
ScreenPoint cursorPosition();

// Puts the cursor at a screen position, as a drag does when it pulls the
// pointer back inside a pane: the position read back becomes it, and the
// pointer itself moves unless the program runs offscreen. The request is
// kept until the next one, so tests can read it.
void moveCursor(ScreenPoint position);
// The position of the last moveCursor, if any since the last reset.
std::optional<ScreenPoint> lastCursorRequest();
void forgetCursorRequest();

// The modal window on top of the program's windows has changed (one opened or
// closed): the program's event filter notes it, and a wait for a release or a
// drag that began before the change ends, since the window took its input.
void noteModalWindowChange();
// How many such changes there have been.
uint64_t modalWindowChanges();

// Every key up and no latch set, as when the program loses the input focus;
// the cursor position stays.
void resetInputState();

} // namespace platform::user
