// One drawing object drawn with the primitives: its kind picks the shape,
// its line style and width the pen, its colours the pen and brush colours.

#include "engine/render/object_drawing.h"

#include "engine/geometry/display_geometry.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "platform/gdi/objects.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::render {
namespace {

using platform::gdi::PS_DOT;
using platform::gdi::PS_SOLID;

constexpr int32_t kSchemeRowBits = 0xFFFFFF;

using platform::gdi::saturated;

// A hatched fill (below 0) keeps its hatch; its colour goes through the
// scheme like any other.
int32_t schemeFill(int32_t stored, int32_t row) {
    // A negative stored value marks a hatch, so the colour is taken out, mapped through the row
    // and negated again. A mapped colour of 255 comes back as -255, and the solidOrHatchedFill
    // call in drawObject can still tell the hatch from a solid fill.
    if (stored >= 0) return objectColour(stored, row);
    return -objectColour(solidOrHatchedFill(stored).colour, row);
}

// The object's two corner points after the look's offsets are taken off, in the device coordinates
// that the drawing calls receive.
struct Placed {
    int32_t x1, y1, x2, y2;
};

} // namespace

// The caller's object is changed when it has a line style above 0: its stored line width becomes 0
// and stays so. A caller that still needs the width has to pass a copy, as the hit test does with
// its probe.
void drawObject(Handle deviceContext, DrawingObject& object, const ObjectLook& look) {
    int32_t* values = object.values;
    // This has to happen before shapePen is built from the width. GDI shows dashes and dots only
    // with pens up to one pixel wide, and a width of 0 stays 0 under any width factor.
    if (values[kLineStyle] > 0) values[kLineWidth] = 0;
    const int32_t row = look.schemeRow & kSchemeRowBits;
    const int32_t fore = look.rawFore ? object.color1 : objectColour(object.color1, row);
    const int32_t fill = look.rawFill ? object.color2 : schemeFill(object.color2, row);
    const int32_t factor = std::max(look.widthFactor, 1);
    // The subtraction runs in 64 bits because a far point less a negative offset, such as
    // 2,000,000,000 less -1,000,000,000, does not fit int32_t. The result is brought back to 32
    // bits only afterwards.
    const auto x = [&](size_t value) { return saturated(int64_t{values[value]} - look.xOffset); };
    const auto y = [&](size_t value) { return saturated(int64_t{values[value]} - look.yOffset); };
    const Placed at{x(kX1), y(kY1), x(kX2), y(kY2)};
    // The factor multiplies the stored width, so a line of width 2 with factor 3 asks for a pen of
    // 6.
    const PenRequest shapePen{values[kLineStyle], saturated(int64_t{factor} * values[kLineWidth]), fore};
    // Points and text boxes use this pen, whose width is the factor alone. In a text box the line
    // style and line width values hold its line height and frame flag, so they must not reach a
    // pen.
    const PenRequest factorPen{PS_SOLID, factor, fore};
    const int32_t corner = geometry::zoomed(look.zoom, values[kX3]);
    const auto box = [&](BoxShape shape, const PenRequest& pen, const FillRequest& brush) {
        drawBox(deviceContext, shape, at.x1, at.y1, at.x2, at.y2, corner, corner, pen, brush);
    };
    const FillRequest solid{FillRequest::Kind::Solid, fill};
    switch (object.kind) {
    case kObjectPoint: drawLineAbs(deviceContext, at.x1, at.y1, at.x1, at.y1, factorPen); break;
    case kObjectLine: drawLineAbs(deviceContext, at.x1, at.y1, at.x2, at.y2, shapePen); break;
    case kObjectRectangle:
    case kObjectSquareBox: box(BoxShape::Rectangle, shapePen, {}); break;
    case kObjectFilledRectangle:
    case kObjectFilledSquareBox: box(BoxShape::Rectangle, shapePen, solidOrHatchedFill(fill)); break;
    case kObjectEllipse:
    case kObjectCircle: box(BoxShape::Ellipse, shapePen, {}); break;
    case kObjectFilledEllipse:
    case kObjectFilledCircle: box(BoxShape::Ellipse, shapePen, solid); break;
    case kObjectArc:
        // The pen is fixed at one solid pixel: an arc ignores its stored style and width as well
        // as the width factor. The first two points give the box of the ellipse, the other two
        // where the arc starts and ends.
        drawArcAbs(deviceContext, at.x1, at.y1, at.x2, at.y2, {x(kX3), y(kY3)}, {x(kX4), y(kY4)}, {PS_SOLID, 1, fore},
                   true);
        break;
    case kObjectRoundedRectangle:
    case kObjectRoundedSquareBox: box(BoxShape::RoundRect, shapePen, {}); break;
    case kObjectFilledRoundedRectangle:
    case kObjectFilledRoundedSquareBox: box(BoxShape::RoundRect, shapePen, solid); break;
    case kObjectTextBox: box(BoxShape::Rectangle, factorPen, {}); break;
    default: break;
    }
}

void drawTextBoxOutline(Handle deviceContext, const PaneRect& box, int32_t penColour, bool solid, int32_t fillColour) {
    drawBox(deviceContext, BoxShape::Rectangle, box.left, box.top, box.right, box.bottom, 0, 0,
            {solid ? PS_SOLID : PS_DOT, 1, penColour}, {FillRequest::Kind::Solid, fillColour});
}

} // namespace tr10::render
