// Drawing crossover marks and their box outlines.

#include "engine/render/crossover_marks.h"

#include "engine/geometry/display_geometry.h"
#include "engine/render/cell_lines.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

#include <array>

namespace tr10::render {
namespace {

namespace gdi = platform::gdi;
using gdi::Point;

// The mark's points: the box's corners, its middle and the zoom's units.
struct MarkFrame {
    PaneRect box;
    int32_t xm;
    int32_t ym;
    float zoom;
    // Scales an offset in drawing units by the zoom. The box edges and the middle are pixels
    // already and are added unscaled, so only distances inside the mark go through here.
    int32_t z(int32_t units) const { return geometry::zoomed(zoom, units); }
};

// Runs at middle height from one unit inside the left edge, in whichever pen is selected; the
// caller picks the colour before the call.
void horizontalWire(Handle deviceContext, const MarkFrame& m) {
    drawOpenLine(deviceContext, {m.box.left + m.z(1), m.ym}, {m.box.right, m.ym});
}

void verticalWire(Handle deviceContext, const MarkFrame& m) {
    drawOpenLine(deviceContext, {m.xm, m.box.top + m.z(1)}, {m.xm, m.box.bottom});
}

// The dot with the selected pen and brush.
void junctionDot(Handle deviceContext, const MarkFrame& m) {
    // GDI leaves out the right and bottom edge of an ellipse's bounds, hence 2 units before the
    // middle and 3 after. With two and three pixels for these and the middle at 10, the bounds 8
    // to 13 cover pixels 8 to 12, even on both sides.
    gdi::ellipse(deviceContext, m.xm - m.z(2), m.ym - m.z(2), m.xm + m.z(3), m.ym + m.z(3));
}

// The horizontal wire climbing 4 units over the vertical one.
void horizontalHop(Handle deviceContext, const MarkFrame& m) {
    const int32_t l = m.box.left;
    const int32_t high = m.ym - m.z(4);
    // The raised part is left open between 6 and 9 units so that the vertical wire can pass
    // through. In a box at 0 of size 15, with one pixel to a unit, the wire rises from y 7 to y 3
    // at x 3, stops at x 6, resumes at x 9 and comes down at x 11, while the vertical wire runs at
    // x 7.
    const std::array<Point, 4> before{
        {{l + m.z(1), m.ym}, {l + m.z(3), m.ym}, {l + m.z(3), high}, {l + m.z(6), high}}};
    const std::array<Point, 4> after{
        {{l + m.z(9), high}, {l + m.z(11), high}, {l + m.z(11), m.ym}, {l + m.z(14), m.ym}}};
    gdi::polyline(deviceContext, before);
    gdi::polyline(deviceContext, after);
}

// The vertical wire stepping 4 units right round the horizontal one.
void verticalHop(Handle deviceContext, const MarkFrame& m) {
    const int32_t t = m.box.top;
    const int32_t aside = m.xm + m.z(4);
    // The same path turned by a quarter: the gap between 6 and 9 units down the side step leaves
    // the row of the horizontal wire free.
    const std::array<Point, 4> before{
        {{m.xm, t + m.z(1)}, {m.xm, t + m.z(3)}, {aside, t + m.z(3)}, {aside, t + m.z(6)}}};
    const std::array<Point, 4> after{
        {{aside, t + m.z(9)}, {aside, t + m.z(11)}, {m.xm, t + m.z(11)}, {m.xm, t + m.z(14)}}};
    gdi::polyline(deviceContext, before);
    gdi::polyline(deviceContext, after);
}

} // namespace

void drawCrossoverMark(Handle deviceContext, int32_t size, int32_t style, const PaneRect& box,
                       const CrossoverColours& colours, float zoom) {
    // The test goes by the order of the style values, so a style numbered below the dot gets its
    // background cleared. The dot alone is drawn over what is already there. GDI's fill leaves out
    // right and bottom, so with the inset of 1 the box's border pixels stay untouched.
    if (style < model::kJunctionDotOnly) {
        const Handle background = gdi::createSolidBrush(colourRef(colours.background));
        gdi::fillRect(deviceContext, {box.left + 1, box.top + 1, box.right, box.bottom}, background);
        gdi::deleteObject(background);
    }
    // Whole-number halves: size 15 puts the middle 7 pixels from the left and top edges.
    const MarkFrame m{box, box.left + size / 2, box.top + size / 2, zoom};
    const Handle pen1 = gdi::createPen(gdi::PS_SOLID, 1, colourRef(colours.horizontal));
    const Handle pen2 = gdi::createPen(gdi::PS_SOLID, 1, colourRef(colours.vertical));
    ScopedSelection brush1(deviceContext, gdi::createSolidBrush(colourRef(colours.horizontal)));
    // The pen found here is kept because the cases below switch between pen1 and pen2, and it must
    // be back in place before either is deleted.
    const Handle previousPen = gdi::selectObject(deviceContext, pen1);
    switch (style) {
    case model::kStraightCrossing:
    // Both wires and the dot share the horizontal colour; the vertical colour is not used for
    // these two styles.
    case model::kCrossingWithDot:
        horizontalWire(deviceContext, m);
        verticalWire(deviceContext, m);
        if (style == model::kCrossingWithDot) junctionDot(deviceContext, m);
        break;
    case model::kHorizontalHop:
        horizontalHop(deviceContext, m);
        gdi::selectObject(deviceContext, pen2);
        verticalWire(deviceContext, m);
        break;
    case model::kVerticalHop:
        // The vertical wire goes first here, so pen1 has to be selected again for the horizontal
        // one.
        gdi::selectObject(deviceContext, pen2);
        verticalHop(deviceContext, m);
        gdi::selectObject(deviceContext, pen1);
        horizontalWire(deviceContext, m);
        break;
    case model::kCrossingWithGaps:
        horizontalWire(deviceContext, m);
        gdi::selectObject(deviceContext, pen2);
        verticalWire(deviceContext, m);
        // The gaps are single background pixels set on the horizontal wire at either side of the
        // vertical one. They must come after both lines, which would otherwise paint over them.
        gdi::setPixel(deviceContext, m.xm - m.z(1), m.ym, colourRef(colours.background));
        gdi::setPixel(deviceContext, m.xm + m.z(1), m.ym, colourRef(colours.background));
        break;
    case model::kJunctionDotOnly:
        junctionDot(deviceContext, m);
        break;
    default:
        break;
    }
    // GDI does not delete a pen that is still selected, so this comes before the deletions.
    if (previousPen != 0) gdi::selectObject(deviceContext, previousPen);
    gdi::deleteObject(pen1);
    gdi::deleteObject(pen2);
}

void drawPaneCrossoverMark(Handle deviceContext, int32_t pane, int32_t size, int32_t style, const PaneRect& box,
                           const CrossoverColours& colours) {
    if (!geometry::isDiagramPane(pane)) return;
    // The zoom is looked up as a pointer; without a record for the pane nothing is drawn.
    const float* zoom = state::recordAt(state::panes().zooms, pane);
    if (zoom) drawCrossoverMark(deviceContext, size, style, box, colours, *zoom);
}

void drawCrossoverBoxOutline(Handle deviceContext, int32_t size, const PaneRect& box, int32_t standardColour) {
    const int32_t colour = schemeColour(kScreenScheme, kFirstStandardColourEntry + standardColour);
    ScopedSelection pen(deviceContext, gdi::createPen(gdi::PS_SOLID, 1, colourRef(colour)));
    const int32_t h = size / 2;
    // The names bind by position, so they depend on PaneRect declaring left, top, right and bottom
    // in that order.
    const auto [l, t, r, b] = box;
    const Point sides[8][2] = {
        {{l, t}, {l + h, t}},         {{l + h + 1, t}, {r, t}},     {{r, t}, {r, t + h}}, {{r, t + h + 1}, {r, b}},
        {{r, b}, {l + h, b}},         {{l + h - 1, b}, {l, b}},     {{l, b}, {l, t + h}}, {{l, t + h - 1}, {l, t}},
    };
    // Each side is two pieces, traced clockwise, and the gap relies on the end point of a piece
    // staying undrawn. With l at 0 and h at 7, the top runs from 0 towards 7 and again from 8,
    // which leaves pixel 7 open; the bottom, traced backwards, resumes at 6.
    for (const auto& side : sides) drawOpenLine(deviceContext, side[0], side[1]);
}

} // namespace tr10::render
