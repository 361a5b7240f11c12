// Which drawing-layer object lies under a point, found by drawing each object
// into one pixel of a scratch picture and reading that pixel back.
#pragma once

#include "platform/handles/handle_registry.h"

#include <cstdint>

namespace tr10::render {

struct HitQuery {
    int32_t pane;
    int32_t x, y;  // window pixels of the pane
    int32_t scrollX, scrollY;
    float zoom;
    int32_t widthFactor;  // widens outlines; below 1 counts as 1
};

// +n when the point lies on the outline of drawing-layer object n, -n when
// it lies inside its fill (a text box counts as filled), 0 for none; the
// topmost object wins and the group container is never hit. Every object is
// first placed for the pane from its grid reference. Only pixel (0, 0) of
// the scratch device context is used.
int32_t drawingObjectAt(platform::Handle scratch, const HitQuery& query);

} // namespace tr10::render
