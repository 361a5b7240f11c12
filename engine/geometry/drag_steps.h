// Where a pointer drag goes next in pane pixels: the scroll steps when the
// pointer reaches a pane's edge, and snapping a coordinate to the snap grid.
#pragma once

#include "platform/handles/handle_registry.h"

#include <cstdint>

namespace tr10::geometry {

// A coordinate held to the 16-bit range in which drawing objects keep their
// points.
int16_t heldToInt16(int64_t value);

// One axis of a pane for the auto-scroll: the client size, the scroll
// position and maximum, the margin and whether scrolling that way is allowed.
struct ScrollAxis {
    int32_t size;
    int32_t position;
    int32_t maximum;
    int32_t margin;
    bool allowed;
};

// The scroll step of each axis for the pointer at client point (x, y): 3
// with the pointer on the last pixel inside the far margin (size - margin -
// 1), 25 on or past it, -3 and -25 likewise at the near margin (margin + 1),
// 0 in between; a step never takes the
// position outside 0..maximum, and a direction that is not allowed gets 0.
// A pointer on or past a margin is pulled back onto that last pixel (held to
// the 16-bit range), in place, and the cursor is put there on the screen
// through the window's client origin (not for an unknown window).
struct AutoScroll {
    int32_t horizontalStep = 0;
    int32_t verticalStep = 0;
};
AutoScroll autoScroll(platform::Handle window, int32_t& x, int32_t& y, const ScrollAxis& horizontal,
                      const ScrollAxis& vertical);

// The value moved to the nearest whole number of steps from the pane's
// origin (a remainder of exactly half a step or less rounds down; the
// quotient and remainder truncate toward zero), that distance held to
// minimum..maximum, plus the origin and the addend. A step below 1 counts as
// 1. Pane 0, 1 or 2 (the 100 % reference); 0 for any other pane.
int32_t snapToGrid(int32_t pane, int32_t minimum, int32_t maximum, int32_t step, int32_t value, int32_t addend);

} // namespace tr10::geometry
