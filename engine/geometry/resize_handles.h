// Where the eight resize handles of a drawing object lie: the corners, and
// the middles of the sides when the box is big enough and may be resized.
#pragma once

#include "tr10/drawing_selection.h"

#include <cstdint>

namespace tr10::geometry {

// The two defining points and what decides the handles.
struct HandleRequest {
    int32_t kind;
    int32_t x1, y1, x2, y2;
    int32_t minHalfWidth;
    int32_t minHalfHeight;
    bool container;
    bool locked;
};

// Handle n at point (x, y) is the 7 x 7 box (x - 3, y - 3, x + 4, y + 4).
// A point has handle 1, a line 1 and 3, the proportional kinds the four
// corners; other kinds also have the side middles, unless the box's half
// size along that side is below the minimum, or the object is locked or the
// group container.
ResizeHandles resizeHandles(const HandleRequest& request);

} // namespace tr10::geometry
