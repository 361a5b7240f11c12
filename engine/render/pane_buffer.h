// A pane's off-screen back buffer and its window, as the program registered
// them: drawing clipped to the whole pane, and the copy to the window.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>
#include <span>

namespace tr10::render {

using platform::Handle;

// The memory device context of pane 0 or 1's back buffer; 0 for another pane.
Handle backBufferContext(int32_t pane);

// Clips the back buffer's drawing to (0, 0, pane width, pane height).
void clipBackBufferToPane(int32_t pane);

// Copies width x height pixels of the back buffer to the pane's window.
void copyBackBufferToWindow(int32_t pane);
// Copies the rectangle (right and bottom inside) of the back buffer to the
// same place in the pane's window.
void copyBackBufferAreaToWindow(int32_t pane, const PaneRect& area);
// Pane 0, and pane 1 while the screen is split.
std::span<const int32_t> shownPanes();
// Copies the back buffer of every shown pane to its window.
void copyShownPanesToWindows();
// The pane's size as a rectangle from (0, 0); empty for another pane.
PaneRect paneArea(int32_t pane);

} // namespace tr10::render
