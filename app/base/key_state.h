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

// The one loop of every wait for a release and every drag: each turn
// processes the pending window events, runs the pass (when given) and sleeps
// for what is left of one poll interval, until the engine reports no mouse
// button down. The sleep keeps a core from spinning; the interval keeps an
// auto-scroll at the edge moving.
void RunDragLoop(const std::function<void()>& pass);
// The same loop while the left button alone is down (GETMOUSEBUTTON 1).
void RunLeftButtonDragLoop(const std::function<void()>& pass);
// The loop without a pass.
void WaitMouseRelease();
// The same turns while the key test holds: waits for a key's release.
void WaitKeyRelease(bool (*keyDown)());

} // namespace shell
