// Drawing a whole diagram pane into its back buffer and copying the buffer to
// the pane's window, through the engine's pane picture.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace shell {

// Fills the pane's back buffer with the screen scheme's background.
void EraseBackBuffer(int32_t pane);

// Paints every layer of the pane into its buffer and, with copyToWindow set,
// copies the buffer to the pane's window.
void DrawWholePane(int32_t pane, bool copyToWindow, const HighlightArea& area);

// Brings the pane's back buffer to the engine's new scroll offsets after a
// scroll by delta pixels (new minus old): the engine shifts the picture and
// draws only the strip that came into view.
void ScrollBackBuffer(int32_t pane, int32_t delta, bool vertical, const HighlightArea& area);

// Copies the back buffer to the pane's window.
void CopyBackBufferToWindow(int32_t pane);

} // namespace shell
