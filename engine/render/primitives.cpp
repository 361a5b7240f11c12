// The drawing primitives: pens and brushes made per call, drawn through the
// platform's device context, then released.

#include "engine/render/primitives.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/drawing_objects.h"
#include "engine/state/table_access.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/text/blanks.h"
#include "platform/user/windows.h"

#include <algorithm>
#include <array>

namespace tr10::render {
namespace {

using namespace platform::gdi;

using platform::gdi::saturated;

// Selects the objects a primitive uses; when it ends, the objects that were
// selected before come back and the ones it made are deleted (stock objects
// stay).
class PrimitiveObjects {
public:
    explicit PrimitiveObjects(Handle deviceContext) : m_deviceContext(deviceContext) {}
    ~PrimitiveObjects() {
        // Undone last to first, so each selection puts back exactly what stood there just before
        // it. The object goes out of the device context before it is deleted, because the platform
        // does not free an object that is still selected.
        for (size_t k = m_count; k-- > 0;) {
            selectObject(m_deviceContext, m_selections[k].previous);
            deleteObject(m_selections[k].object);
        }
    }
    PrimitiveObjects(const PrimitiveObjects&) = delete;
    PrimitiveObjects& operator=(const PrimitiveObjects&) = delete;

    // An object that cannot be made or selected leaves the one in place.
    void use(Handle object) {
        // A handle of 0 skips the selection and then takes the same way out as a failed selection.
        // The object is deleted there because the destructor knows only the recorded ones.
        const Handle previous = object != 0 ? selectObject(m_deviceContext, object) : 0;
        if (previous == 0) {
            deleteObject(object);
            return;
        }
        // Nothing checks the index against the array, so a primitive may have at most two
        // successful uses. A failed use takes no slot.
        m_selections[m_count++] = {object, previous};
    }

private:
    struct Selection {
        Handle object;
        Handle previous;
    };
    Handle m_deviceContext;
    // A pen and a brush at most; held in place, as primitives run by the
    // thousand while a circuit runs.
    std::array<Selection, 2> m_selections{};
    size_t m_count = 0;
};

Handle makePen(const PenRequest& pen) { return createPen(pen.style, pen.width, colourRef(pen.colour)); }

Handle makeBrush(const FillRequest& fill) {
    switch (fill.kind) {
    case FillRequest::Kind::Solid: return createSolidBrush(colourRef(fill.colour));
    case FillRequest::Kind::Hatched: return createHatchBrush(HS_DIAGCROSS, colourRef(fill.colour));
    case FillRequest::Kind::None: break;
    }
    // No fill still needs a brush selected: without the null brush the shape would be filled with
    // whatever brush the device context held.
    return getStockObject(StockObject::NullBrush);
}

// One edge of a rectangle drawn in steps: `count` pixels from `from` along x
// (horizontal) or y, at `fixed` on the other axis.
struct Edge {
    bool horizontal;
    int32_t fixed;
    int64_t from;
    // Counted with both ends: an edge from pixel 10 to pixel 14 has a count of 5. It is 64 bits
    // wide because the distance between two 32-bit coordinates can exceed 32 bits.
    int64_t count;

    Point at(int64_t along) const {
        return horizontal ? Point{saturated(along), fixed} : Point{fixed, saturated(along)};
    }
    // The step's pixels widened by one pixel, right and bottom outside.
    PaneRect widenedStep(int64_t first, int64_t length) const {
        // A horizontal step of 10 pixels from x 5 at y 20 gives left 4, top 19, right 16, bottom
        // 22. For a vertical edge the axes change places: left 19, top 4, right 22, bottom 16.
        const PaneRect along{saturated(first - 1), saturated(int64_t{fixed} - 1), saturated(first + length + 1),
                             saturated(int64_t{fixed} + 2)};
        return horizontal ? along : PaneRect{along.top, along.left, along.bottom, along.right};
    }
};

void drawEdgeInSteps(Handle deviceContext, const Edge& edge, int64_t segment, const PaneRect& clip) {
    const Point start = edge.at(edge.from);
    // Only lineTo moves the position from here on. The first step drawn after skipped ones
    // therefore runs from the start of the edge, and the skipped pixels it crosses lie outside the
    // clip rectangle.
    moveToEx(deviceContext, start.x, start.y, nullptr);
    const int64_t clipFrom = edge.horizontal ? clip.left : clip.top;
    const int64_t clipTo = edge.horizontal ? clip.right : clip.bottom;
    // Steps that end more than a pixel before the clip draw nothing and leave
    // the current position alone, so they are passed over in one go.
    const int64_t passed = clipFrom - segment - 1 - edge.from;
    // With a clip from 100, steps of 8 and an edge from 0, passed is 91 and done starts at 88, a
    // whole number of steps. An edge that lies wholly before the clip starts at its full count, so
    // the loop does not run.
    int64_t done = passed > 0 ? std::min(edge.count, passed / segment * segment) : 0;
    for (int64_t length = 0; done < edge.count; done += length) {
        // The last step takes what is left: 20 pixels in steps of 8 are drawn as 8, 8 and 4.
        length = std::min(segment, edge.count - done);
        const int64_t first = edge.from + done;
        // Steps only move forward, so once one begins at or past the end of the clip no later one
        // can meet it.
        if (first - 1 >= clipTo) break;
        if (!geometry::rectanglesMeet(edge.widenedStep(first, length), clip)) continue;
        // The platform's line leaves out its last pixel, so the end is the first pixel of the next
        // step, which the next line then draws.
        const Point end = edge.at(first + length);
        lineTo(deviceContext, end.x, end.y);
    }
}

} // namespace

FillRequest solidOrHatchedFill(int32_t colour) {
    if (colour >= 0) return {FillRequest::Kind::Solid, colour};
    // Negated as unsigned so that the lowest 32-bit value does not overflow. A colour of -255
    // gives a hatch in 255; 0 counts as solid, so a hatch in colour 0 cannot be asked for here.
    return {FillRequest::Kind::Hatched, static_cast<int32_t>(0u - static_cast<uint32_t>(colour))};
}

Rect adjustRectSize(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Corners (10, 8) and (4, 2) give left 4, top 2, right 11, bottom 9. The 1 is added in 64
    // bits, so a corner at the largest coordinate cannot overflow.
    return {std::min(x1, x2), std::min(y1, y2), saturated(int64_t{std::max(x1, x2)} + 1),
            saturated(int64_t{std::max(y1, y2)} + 1)};
}

void drawBox(Handle deviceContext, BoxShape shape, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
             int32_t cornerWidth, int32_t cornerHeight, const PenRequest& pen, const FillRequest& fill) {
    const Rect box = adjustRectSize(x1, y1, x2, y2);
    PrimitiveObjects objects(deviceContext);
    objects.use(makePen(pen));
    objects.use(makeBrush(fill));
    switch (shape) {
    case BoxShape::Rectangle: rectangle(deviceContext, box.left, box.top, box.right, box.bottom); break;
    case BoxShape::Ellipse: ellipse(deviceContext, box.left, box.top, box.right, box.bottom); break;
    case BoxShape::RoundRect:
        roundRect(deviceContext, box.left, box.top, box.right, box.bottom, cornerWidth, cornerHeight);
        break;
    }
}

void drawArcAbs(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Point start, Point end,
                const PenRequest& pen, bool normalise) {
    // Without normalise the box goes to the platform as given, so its right and bottom are not
    // moved out by 1 either.
    const Rect box = normalise ? adjustRectSize(x1, y1, x2, y2) : Rect{x1, y1, x2, y2};
    PrimitiveObjects objects(deviceContext);
    objects.use(makePen(pen));
    arc(deviceContext, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
    setPixel(deviceContext, end.x, end.y, colourRef(pen.colour));
}

void drawLineAbs(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const PenRequest& pen) {
    PrimitiveObjects objects(deviceContext);
    objects.use(makePen(pen));
    moveToEx(deviceContext, x1, y1, nullptr);
    lineTo(deviceContext, x2, y2);
    // The platform's line stops short of its end point, so that pixel is set here, in the pen's
    // colour whatever its style. A line whose two ends coincide is drawn by this call alone.
    setPixel(deviceContext, x2, y2, colourRef(pen.colour));
}

void drawStraightLineAbs(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour,
                         int32_t width, int32_t dash, int32_t gap) {
    const int64_t period = int64_t{dash} + gap;
    // A period of at least 1 keeps the division below valid and the loop moving. The gap may be
    // negative within that limit: a dash of 4 with a gap of -1 starts a dash every 3 pixels.
    if (dash < 1 || period < 1) return;
    // Anything not horizontal is drawn as vertical at x1, and x2 is then not read.
    const bool horizontal = y1 == y2;
    const int64_t first = horizontal ? std::min(x1, x2) : std::min(y1, y2);
    const int64_t last = horizontal ? std::max(x1, x2) : std::max(y1, y2);
    Rect visible;
    if (getClipBox(deviceContext, &visible) == platform::gdi::RGN_ERROR) return;
    // Dashes wholly before or after what can be drawn are passed over; the
    // margin covers the caps of a wide pen.
    const int64_t margin = int64_t{std::max(width, 1)} + 1;
    const int64_t visibleFrom = (horizontal ? visible.left : visible.top) - margin;
    const int64_t visibleTo = (horizontal ? visible.right : visible.bottom) + margin;
    int64_t position = first;
    // Whole periods are skipped, so the dashes keep their places however little is redrawn. From 0
    // with a dash of 4, a gap of 2 and visibleFrom 100, the first dash drawn starts at 96.
    if (visibleFrom - dash > position) position += (visibleFrom - dash - position) / period * period;
    const auto point = [&](int64_t along) {
        return horizontal ? Point{saturated(along), y1} : Point{x1, saturated(along)};
    };
    PrimitiveObjects objects(deviceContext);
    objects.use(createPen(PS_SOLID, width, colourRef(colour)));
    for (; position <= last && position <= visibleTo; position += period) {
        const Point from = point(position);
        // The last dash is cut at the end of the line, and the 1 makes up for the pixel lineTo
        // leaves out. With last 7, a dash of 4 from 6 ends at 8 and draws pixels 6 and 7.
        const Point to = point(std::min(position + dash - 1, last) + 1);
        moveToEx(deviceContext, from.x, from.y, nullptr);
        lineTo(deviceContext, to.x, to.y);
    }
}

void drawRectangleWithLines(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t segment,
                            const PenRequest& pen, const PaneRect& clip) {
    if (segment < 1) return;
    // Patterned pens draw one pixel wide.
    const PenRequest used{pen.style, pen.style <= PS_SOLID ? pen.width : 0, pen.colour};
    PrimitiveObjects objects(deviceContext);
    objects.use(makePen(used));
    // Corners out of order give a count of 0 or less, and the edges of that length are then not
    // drawn.
    const int64_t width = int64_t{x2} - x1 + 1;
    const int64_t height = int64_t{y2} - y1 + 1;
    const Edge edges[] = {
        {false, x1, y1, height},
        {false, x2, y1, height},
        {true, y1, x1, width},
        {true, y2, x1, width},
    };
    for (const Edge& edge : edges) drawEdgeInSteps(deviceContext, edge, segment, clip);
}

TextStyle textStyleOfBits(int32_t bits) {
    const auto bit = [bits](int32_t n) { return ((bits >> n) & 1) != 0; };
    return {bit(4), bit(5), bit(6)};
}

Handle createTextFont(std::string_view face, int32_t characterHeight, const TextStyle& style) {
    constexpr int32_t kBoldWeight = 700;
    constexpr int32_t kNormalWeight = 400;
    FontSpec spec;
    // A negative height asks the platform for the height of the characters; a positive one would
    // mean the whole cell with its internal leading.
    spec.height = -characterHeight;
    spec.weight = style.bold ? kBoldWeight : kNormalWeight;
    spec.italic = style.italic;
    spec.underline = style.underline;
    spec.face = std::string(platform::text::trimBlanks(face));
    return createFont(spec);
}

// 12 points give 16 pixels; 10 points give 13.33, which becomes 13.
int32_t pointsToPixels(float points) { return mulDiv(geometry::roundHalfEven(points), 96, 72); }

Handle setTextBoxFont(Handle window, const std::string& face, float points, const TextStyle& style) {
    platform::user::Window* target = platform::user::findWindow(window);
    // Checked before the font is made, so this return leaves nothing to free.
    if (!target) return 0;
    const Handle font = createTextFont(face, pointsToPixels(points), style);
    // If the font cannot be made, the window keeps the one it has and the result is 0. A font the
    // window had before is neither freed nor returned here.
    if (font != 0) target->setFont(font);
    return font;
}

int32_t convertObjectFilledKind(int32_t objectNumber, bool toFilled, int32_t fillColour) {
    state::DrawingObjects* objects = model::drawingObjectSet(0).objects;
    // Object numbers start at 1, so 0 and below are turned away before the lookup.
    DrawingObjectShort* object = objects && objectNumber >= 1 ? state::recordAt(*objects, objectNumber) : nullptr;
    return object ? model::convertFilledKind(*object, toFilled, fillColour) : 0;
}

} // namespace tr10::render
