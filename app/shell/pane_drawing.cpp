// The shell's whole-pane drawing through the engine's pane exports.

#include "app/shell/pane_drawing.h"

namespace shell {

void EraseBackBuffer(int32_t pane) { ERASEDISPLAY(pane); }

void DrawWholePane(int32_t pane, bool copyToWindow, const HighlightArea& area) {
    DISPLAYSCREEN(pane, copyToWindow ? 1 : 0, &area);
}

void CopyBackBufferToWindow(int32_t pane) { DISPLAYREFRESH(pane); }

} // namespace shell
