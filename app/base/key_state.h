// Keys and mouse buttons as the program reads them while it polls: each test
// is true while its key is held, from the input state that the application's
// event filter keeps (input_filter.h).
#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>

class QWidget;

namespace shell {

bool DeleteKeyDown();
bool ControlKeyDown();
bool ShiftKeyDown();
bool TabKeyDown();
bool UpArrowKeyDown();
bool DownArrowKeyDown();
bool LeftArrowKeyDown();
bool RightArrowKeyDown();

// 1 up, 2 down, 3 left, 4 right (tested in that order), 0 none.
int32_t ArrowKeyDown();

// Non-zero when numeric text boxes accept the character code of a key press:
// 8, 13, 37, 39, 46 and the digits 48 to 57.
int32_t IsNumericEditKey(int32_t characterCode);

// The cursor on the screen as the program last saw the mouse, and the window
// under it (null over none of the program's windows).
struct CursorPlace {
    QPoint screen;
    QWidget* window = nullptr;
};
CursorPlace CursorAndWindowUnderIt();

// What ends a wait for the user's input before the input comes: a modal
// window that opened or closed since the wait began (it took the input the
// wait was for), or the end the system asked for.
class WaitInterruption {
public:
    WaitInterruption();
    bool happened() const;

private:
    uint64_t m_modalChangesAtStart;
};

// A button the input state holds down that the window system has up may
// only be a release on its way; once every event the window system sent
// before has been taken in and it still holds, the release was lost (let go
// over a window that a modal one blocked, or one that closed) and the button
// is let go. Every poll that follows a press calls it.
void LetGoOfReleasesNeverHeard();

// The one loop of every wait for a release and every drag: each turn
// processes the pending window events, runs the pass (when given) and sleeps
// for what is left of one poll interval, until the engine reports no mouse
// button down, or the wait is interrupted. A release the program never heard
// ends it too, once the window system has the button up and every event it
// sent before has been taken in. The sleep keeps a core from spinning; the
// interval keeps an auto-scroll at the edge moving.
void RunDragLoop(const std::function<void()>& pass);
// The same loop while the left button alone is down (GETMOUSEBUTTON 1).
void RunLeftButtonDragLoop(const std::function<void()>& pass);
// The loop without a pass.
void WaitMouseRelease();
// The same turns while the key test holds: waits for a key's release, or an
// interruption.
void WaitKeyRelease(bool (*keyDown)());

} // namespace shell
