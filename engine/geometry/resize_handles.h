// Where the eight resize handles of a drawing object lie (the corners, and
// the middles of the sides when the box may be resized) and which one a point hits.
#pragma once

#include "tr10/pane_records.h"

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

// The point (px, py) against the handles shifted by minus the scroll: for
// an object of status 1 the first enabled handle whose box holds it (left
// and top edges included, right and bottom excluded), for a point object 9
// when handle 1's box holds it with all edges; failing that, and for the
// group container (status 4), 9 when it lies between handles 1 and 3
// (edges included). 0 for any other status, when off, or when nothing holds it.
struct HotSpotQuery {
    int32_t px, py;
    int32_t kind, status;
    int32_t scrollX, scrollY;
    bool off;
};
int32_t resizeHandleHotSpot(const ResizeHandles& handles, const HotSpotQuery& query);

} // namespace tr10::geometry
