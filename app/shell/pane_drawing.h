// Drawing a whole diagram pane into its back buffer and copying the buffer to
// the pane's window. The engine's own whole-pane routine is still to come;
// until it lands the shell lays the engine's layers down here: background,
// then the cells of the pane's visible range.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace shell {

// Fills the pane's back buffer with the screen scheme's background.
void EraseBackBuffer(int32_t pane);

// Erases the pane's buffer, draws the cells the pane shows and, with
// copyToWindow set, copies the buffer to the pane's window.
void DrawWholePane(int32_t pane, bool copyToWindow, const HighlightArea& area);

// Brings the pane's back buffer to the engine's new scroll offsets after a
// scroll by delta pixels. The engine's routines that shift the buffer and
// draw only the uncovered strip are still to come; until they land the whole
// pane is drawn again at the new offsets, which gives the same picture.
void ScrollBackBuffer(int32_t pane, int32_t delta, bool vertical, const HighlightArea& area);

// Copies the back buffer to the pane's window.
void CopyBackBufferToWindow(int32_t pane);

} // namespace shell
