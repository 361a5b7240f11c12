// The shell's whole-pane drawing through the engine's pane exports.

#include "app/base/pane_drawing.h"

namespace shell {

// Passes each drawing step to the engine by pane number alone, the buffer and window being those
// registered with it beforehand.
void EraseBackBuffer(int32_t pane) { ERASEDISPLAY(pane); }

void DrawWholePane(int32_t pane, bool copyToWindow, const HighlightArea& area) {
    DISPLAYSCREEN(pane, copyToWindow ? 1 : 0, &area);
}

void ScrollBackBuffer(int32_t pane, int32_t delta, bool vertical, const HighlightArea& area) {
    // Read from the engine, so its offsets must already be the new ones. The delta keeps its sign:
    // -5 vertically goes to SCROLLSCREENDOWN.
    const int32_t horizontalScroll = GETDLLHSCROLL(pane);
    const int32_t verticalScroll = GETDLLVSCROLL(pane);
    if (vertical) {
        (delta < 0 ? SCROLLSCREENDOWN : SCROLLSCREENUP)(pane, delta, horizontalScroll, verticalScroll, &area);
    } else {
        (delta < 0 ? SCROLLSCREENRIGHT : SCROLLSCREENLEFT)(pane, delta, horizontalScroll, verticalScroll, &area);
    }
}

void CopyBackBufferToWindow(int32_t pane) { DISPLAYREFRESH(pane); }

} // namespace shell
