// Scrolling a pane by a few pixels: the pixels already drawn move inside the
// back buffer and only the strip that comes into view is painted.
#pragma once

#include "tr10/records.h"

#include <cstdint>

namespace tr10::render {

// The way the picture moves: left and up for a positive step of the scroll
// position, right and down for a negative one.
enum class ScrollDirection { Left, Right, Up, Down };

// Moves pane 0 or 1's picture for a change of `step` pixels (new minus old) of
// its scroll position, now at the two scrolls, and paints what came into view.
void scrollPane(int32_t pane, ScrollDirection direction, int32_t step, int32_t horizontalScroll,
                int32_t verticalScroll, const HighlightArea& highlight);

} // namespace tr10::render
