// The rubber band a drag draws on a pane: the dotted selection band, or the
// outline of the object being created.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>

namespace tr10::render {

// Kind 0 is the selection band; any other kind previews an object of that
// kind with the pen style and width, at the zoom of its rounded corners.
struct BandLook {
    int32_t kind;
    int32_t penStyle;
    int32_t penWidth;
    float zoom;
};

// Kind 0 draws a black dotted one-pixel rectangle between the points. Any
// other kind first pulls the second point back, in place, to at most 2000
// pixels from the first on each axis (not for a rectangle, kind 3), then
// draws the object's outline in the screen scheme's entry 21, with corners of
// round(zoom x 70) pixels.
void drawRubberBand(platform::Handle deviceContext, const BandLook& look, PanePoint first, PanePoint& second);

} // namespace tr10::render
