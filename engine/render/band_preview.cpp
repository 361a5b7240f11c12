// Drawing the selection band and the outline of an object being created.

#include "engine/render/band_preview.h"

#include "engine/geometry/display_geometry.h"
#include "engine/render/layer_drawing.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/objects.h"
#include "tr10/constants.h"

#include <algorithm>
#include <limits>

namespace tr10::render {
namespace {

constexpr int32_t kSelectionBand = 0;
constexpr int32_t kBlack = 0;
constexpr int32_t kCornerAtFullZoom = 70;

// A preview reaches at most kMaxSegmentLength from its first point on each axis.
int32_t withinReach(int32_t value, int32_t from) {
    // The limits are formed in 64 bits, since adding the reach to a coordinate near the end of the
    // 32-bit range would overflow. With a reach of 2000, a value of 5000 dragged from 100 becomes
    // 2100, and -5000 becomes -1900.
    const int64_t reached =
        std::clamp<int64_t>(value, int64_t{from} - kMaxSegmentLength, int64_t{from} + kMaxSegmentLength);
    return static_cast<int32_t>(
        std::clamp<int64_t>(reached, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void drawRubberBand(platform::Handle deviceContext, const BandLook& look, PanePoint first, PanePoint& second) {
    // The selection band returns before the reach limit, so its second point is drawn as given and
    // handed back unchanged.
    if (look.kind == kSelectionBand) {
        drawBox(deviceContext, BoxShape::Rectangle, first.x, first.y, second.x, second.y, 0, 0,
                {platform::gdi::PS_DOT, 1, kBlack}, {});
        return;
    }
    if (look.kind != kObjectRectangle) {
        // The pulled-back point goes into the caller's variable, so the caller goes on with the
        // same point that the outline is drawn to. Each axis is limited on its own, which can
        // change the slope of a long line.
        second.x = withinReach(second.x, first.x);
        second.y = withinReach(second.y, first.y);
    }
    drawCurrentObject(deviceContext, {look.kind, look.penStyle, look.penWidth,
                                      geometry::zoomed(look.zoom, kCornerAtFullZoom),
                                      schemeColour(kScreenScheme, kDisabledWireEntry), first.x, first.y, second.x,
                                      second.y, 1.0f});
}

} // namespace tr10::render
