// Lines, shapes, pixels and fills: rasterised on bitmaps, painted on pages.

#include "platform/gdi/shapes.h"

#include "platform/gdi/device_scale.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/page.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surfaces.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform::gdi {
namespace {

// Draws lines, shapes, pixels and fills for a device context, either as paths on a page or picture
// or as pixels in its image. Primitives that touch each pixel once are painted straight into the
// image, while those that may cover a pixel twice are first collected in a Coverage. Both ways run
// through drawWithin, which clips the bounds and notes the write. Setting a pixel and flood
// filling do their own clipping and noting, because they find their area differently.
raster::Colours coloursOf(const DeviceContext& context) {
    return {toPixel(selectedPen(context).colour), toPixel(selectedBrush(context).colour),
            toPixel(context.backgroundColour)};
}

bool isOpaque(const DeviceContext& context) { return context.backgroundMode == OPAQUE; }

// Runs `draw(image, area)` over the part of a primitive's bounds that can
// be drawn on.
template <class Draw>
bool drawWithin(DeviceContext& context, const Rect& bounds, Draw draw) {
    // A page has no target image, so callers deal with pages before they come here.
    QImage* image = targetImage(context);
    if (!image) return false;
    const Rect area = intersect(drawableArea(context), bounds);
    // A primitive wholly outside the clip counts as drawn.
    if (area.isEmpty()) return true;
    // Must stay alive across the draw call: a window is told of the area when the note ends, by
    // which time the pixels have to be in place.
    const WriteNote note(context, area);
    draw(*image, area);
    return true;
}

// Runs a raster primitive over the part of its bounds that can be drawn on:
// `cover` marks the pixels, which are then painted with the mix mode.
template <class Cover>
bool rasterise(DeviceContext& context, const Rect& bounds, int32_t rasterOp, const raster::Colours& colours,
               Cover cover) {
    return drawWithin(context, bounds, [&](QImage& image, const Rect& area) {
        // The coverage spans just the visible part, so a huge shape costs no more memory than what
        // shows of it. Painting waits until all marks are made; otherwise R2_NOT would invert a
        // pixel twice where two segments cross and leave it unchanged.
        raster::Coverage coverage(area, context.brushOrigin);
        cover(coverage);
        raster::paint(image, coverage, colours, rasterOp);
    });
}

// The box around the points, widened by what a pen adds around its path.
Rect reachOf(std::span<const Point> points, int32_t margin) {
    // Starts inside out so that the first point sets all four sides. With no points it would stay
    // inside out, so the list must not be empty; strokePoints returns before that can happen.
    Rect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const Point& point : points) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    // Right and bottom lie outside a Rect, hence the extra 1: points (2, 3) and (10, 3) with
    // margin 0 give {2, 3, 11, 4}. The sums are made in 64 bits and then limited, so coordinates
    // near the ends of the int32 range do not wrap round.
    return {saturated(int64_t{bounds.left} - margin), saturated(int64_t{bounds.top} - margin),
            saturated(int64_t{bounds.right} + margin + 1), saturated(int64_t{bounds.bottom} + margin + 1)};
}

bool contains(const Rect& area, Point point) {
    return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
}

// Adds no extra 1, unlike reachOf, because the right and bottom of a box already lie outside it.
Rect widened(const Rect& box, int32_t margin) {
    return {saturated(int64_t{box.left} - margin), saturated(int64_t{box.top} - margin),
            saturated(int64_t{box.right} + margin), saturated(int64_t{box.bottom} + margin)};
}

// Covers the radius of the pen's disk, rounded up: width 5 reaches 2.5 pixels from the path and
// gets a margin of 3. Thin pens stay on the path itself.
int32_t penMargin(const Pen& pen) { return pen.isWide() ? pen.width / 2 + 1 : 0; }

// Whole coordinates are pixel centres for the wide-path code, so no half pixel is added.
std::vector<QPointF> centres(std::span<const Point> points) {
    std::vector<QPointF> path;
    for (const Point& point : points) path.emplace_back(point.x, point.y);
    return path;
}

// A null pen or an empty list succeeds without drawing. Points are mapped on the page branch
// alone, since screen buffers ignore the mapping; the other branches use them as device pixels.
bool strokePoints(DeviceContext& context, std::span<const Point> points) {
    const Pen& pen = selectedPen(context);
    if (pen.isNull() || points.empty()) return true;
    if (paintsOnPage(context)) {
        const DeviceScale scale = deviceScale(context);
        std::vector<Point> dots;
        for (const Point& point : points) dots.push_back(scale.point(point));
        page::strokeLines(context, dots);
        return true;
    }
    // One thin segment never meets itself and needs no Coverage. With three or more points the
    // segments may share pixels, so those go through rasterise below.
    if (!pen.isWide() && points.size() == 2) {
        return drawWithin(context, reachOf(points, 0), [&](QImage& image, const Rect& area) {
            raster::paintThinLine(image, area, points[0], points[1], raster::PenPattern(pen, isOpaque(context)),
                                  coloursOf(context), context.rasterOp);
        });
    }
    return rasterise(context, reachOf(points, penMargin(pen)), context.rasterOp, coloursOf(context), [&](raster::Coverage& coverage) {
        if (pen.isWide()) {
            raster::strokeWidePath(coverage, centres(points), pen.width);
            return;
        }
        const raster::PenPattern pattern(pen, isOpaque(context));
        // Carried from segment to segment so that a dashed pattern does not restart at each
        // corner: after a line from (0, 0) to (7, 0) the next one begins at step 7. A single point
        // makes no segment and draws nothing with a thin pen, whereas a wide pen leaves a dot.
        int64_t step = 0;
        for (size_t i = 1; i < points.size(); ++i) raster::strokeThinLine(coverage, points[i - 1], points[i], pattern, step);
    });
}

// Rectangles, round rectangles and ellipses: a round box outlined by the pen
// and filled by the brush. Without `corners` the corners are the whole box
// (an ellipse). A page or picture maps the box and the corners first.
bool drawRoundBox(Handle deviceContext, Rect box, const Size* corners) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    const DeviceScale scale = deviceScale(*context);
    box = scale.rect(box);
    // The box is mapped by now, so corners taken from it must not be scaled again; only the
    // caller's own corners are. An ellipse in a box from 10 to 30 gets a corner width of 20.
    const int32_t cornerWidth = corners ? scale.length(corners->width) : saturated(int64_t{box.right} - box.left);
    const int32_t cornerHeight = corners ? scale.length(corners->height) : saturated(int64_t{box.bottom} - box.top);
    const Pen& pen = selectedPen(*context);
    const Brush& brush = selectedBrush(*context);
    // Without a pen the brush covers one pixel less on the right and bottom.
    const Rect inside{box.left, box.top, saturated(int64_t{box.right} - 1), saturated(int64_t{box.bottom} - 1)};
    // With the null pen a box from 0 to 10 becomes 0 to 9 and fills pixels 0..8. A box one pixel
    // wide is then empty, and the call succeeds with nothing drawn.
    const raster::RoundBox shape(pen.isNull() ? inside : box, cornerWidth, cornerHeight);
    if (shape.isEmpty()) return true;
    if (paintsOnPage(*context)) {
        page::drawShape(*context, shape.outline(), shape.outline(0.0));
        return true;
    }
    const bool opaque = isOpaque(*context);
    const Rect bounds = widened(box, penMargin(pen));
    if (pen.isWide()) {
        // The pen's stroke lies over part of the brush: a coverage decides.
        return rasterise(*context, bounds, context->rasterOp, coloursOf(*context), [&](raster::Coverage& coverage) {
            // No pen is passed, so the whole box is marked as brush and the stroke is marked over
            // it. Coverage keeps the higher ink, so each pixel ends up as pen or brush and is
            // painted once.
            raster::coverRoundBox(coverage, shape, nullptr, &brush, opaque);
            raster::strokeWidePath(coverage, shape.outline(), pen.width);
        });
    }
    return drawWithin(*context, bounds, [&](QImage& image, const Rect& area) {
        // Lives in this scope because paintRoundBox gets a pointer to it; an empty optional
        // becomes a null pointer, which makes the whole shape brush.
        const std::optional<raster::PenPattern> pattern =
            pen.isNull() ? std::nullopt : std::optional<raster::PenPattern>(std::in_place, pen, opaque);
        raster::paintRoundBox(image, area, context->brushOrigin, shape, pattern ? &*pattern : nullptr, &brush, opaque,
                              coloursOf(*context), context->rasterOp);
    });
}

} // namespace

bool lineTo(Handle deviceContext, int32_t x, int32_t y) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    // The old position has to be copied before the next line replaces it. The position moves even
    // if the pen is null or the line is clipped away, so a chain of calls stays connected.
    const Point ends[] = {context->position, {x, y}};
    context->position = {x, y};
    return strokePoints(*context, ends);
}

bool polyline(Handle deviceContext, std::span<const Point> points) {
    DeviceContext* context = findDeviceContext(deviceContext);
    return context && strokePoints(*context, points);
}

bool rectangle(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Corners of 0 by 0 are passed explicitly, because a null pointer would ask for an ellipse.
    const Size square{0, 0};
    return drawRoundBox(deviceContext, ordered(left, top, right, bottom), &square);
}

bool ellipse(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return drawRoundBox(deviceContext, ordered(left, top, right, bottom), nullptr);
}

bool roundRect(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
               int32_t cornerHeight) {
    const Size corners{cornerWidth, cornerHeight};
    return drawRoundBox(deviceContext, ordered(left, top, right, bottom), &corners);
}

bool arc(Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startX,
         int32_t startY, int32_t endX, int32_t endY) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return false;
    const Pen& pen = selectedPen(*context);
    const DeviceScale scale = deviceScale(*context);
    const Rect box = scale.rect(ordered(left, top, right, bottom));
    // Corners as large as the box turn the round box into a full ellipse, of which the arc is a
    // part.
    const raster::RoundBox shape(box, saturated(int64_t{box.right} - box.left), saturated(int64_t{box.bottom} - box.top));
    if (pen.isNull() || shape.isEmpty()) return true;
    // The two points merely give directions from the centre and need not lie on the ellipse. They
    // are mapped like the box, because the centre they are compared with is in device pixels.
    const Point startPoint = scale.point({startX, startY});
    const Point endPoint = scale.point({endX, endY});
    const double start = raster::screenAngle(shape.centre(), QPointF(startPoint.x, startPoint.y));
    const double end = raster::screenAngle(shape.centre(), QPointF(endPoint.x, endPoint.y));
    if (paintsOnPage(*context)) {
        page::strokeOpenPath(*context, raster::arcPath(shape, start, end));
        return true;
    }
    // The brush plays no part here: both branches mark pen ink alone, the wide one along the
    // points of the arc and the thin one on the outline pixels between the two angles.
    return rasterise(*context, widened(box, penMargin(pen)), context->rasterOp, coloursOf(*context), [&](raster::Coverage& coverage) {
        if (pen.isWide()) {
            raster::strokeWidePath(coverage, raster::arcPath(shape, start, end), pen.width);
            return;
        }
        raster::strokeThinArc(coverage, shape, start, end, raster::PenPattern(pen, isOpaque(*context)));
    });
}

ColorRef setPixel(Handle deviceContext, int32_t x, int32_t y, ColorRef colour) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context) return CLR_INVALID;
    const Point dot = deviceScale(*context).point({x, y});
    // Has to come before the write, as the image is addressed directly below. It also means that
    // dot.x + 1 and dot.y + 1 cannot overflow, since a contained dot lies below the right and
    // bottom edges.
    if (!contains(drawableArea(*context), dot)) return CLR_INVALID;
    if (paintsOnPage(*context)) {
        page::setPixel(*context, dot, colour);
    } else {
        const WriteNote note(*context, {dot.x, dot.y, dot.x + 1, dot.y + 1});
        targetImage(*context)->setPixel(dot.x, dot.y, toPixel(colour));
    }
    // Returns the colour asked for, without its top byte, and does not read the pixel back:
    // 0x020000FF comes back as 0x000000FF.
    return colour & 0x00FFFFFFu;
}

ColorRef getPixel(Handle deviceContext, int32_t x, int32_t y) {
    const DeviceContext* context = findDeviceContext(deviceContext);
    // Stays null for a bad handle as well as for a page, so the one test below also covers the
    // later uses of context.
    const QImage* image = context ? targetImage(*context) : nullptr;
    if (!image) return CLR_INVALID;
    const Point dot = deviceScale(*context).point({x, y});
    if (!contains(drawableArea(*context), dot)) return CLR_INVALID;
    return fromPixel(image->pixel(dot.x, dot.y));
}

bool fillRect(Handle deviceContext, const Rect& rectangle, Handle brush) {
    DeviceContext* context = findDeviceContext(deviceContext);
    const Brush* filling = handles().find<Brush>(brush);
    if (!context || !filling) return false;
    if (rectangle.isEmpty()) return true;
    if (paintsOnPage(*context)) {
        page::fillRect(*context, deviceScale(*context).rect(rectangle), *filling);
        return true;
    }
    // The brush comes from the handle and need not be the selected one, so its colour replaces the
    // selected brush's. The background colour for the gaps of a hatch still comes from the
    // context.
    raster::Colours colours = coloursOf(*context);
    colours.brush = toPixel(filling->colour);
    // Each pixel is filled once, so it is painted straight into the image.
    return drawWithin(*context, rectangle, [&](QImage& image, const Rect& area) {
        raster::paintArea(image, area, context->brushOrigin, *filling, isOpaque(*context), colours, R2_COPYPEN);
    });
}

bool floodFill(Handle deviceContext, int32_t x, int32_t y, ColorRef border, FloodReach connection) {
    DeviceContext* context = findDeviceContext(deviceContext);
    QImage* image = context ? targetImage(*context) : nullptr;
    if (!image) return false;
    // The runs of the last fill on this thread, kept for their memory.
    thread_local std::vector<raster::Span> spans;
    // Found once for the fill and its painting: a test spot's fill is small,
    // and finding the area costs as much as painting it.
    const Rect drawable = drawableArea(*context);
    // All runs are found before any pixel is painted, so the flood reads the untouched picture and
    // cannot take freshly painted brush pixels for the border.
    raster::floodToBorder(drawable, *image, deviceScale(*context).point({x, y}), toPixel(border), connection, spans);
    if (spans.empty()) return false;
    Rect reach;
    // Runs include their last pixel, so 1 is added for the Rect: a run from 4 to 6 on row 2 counts
    // as {4, 2, 7, 3}. The box of all runs keeps the noted area down to what the fill changed.
    for (const raster::Span& span : spans) reach = unite(reach, {span.x0, span.y, span.x1 + 1, span.y + 1});
    const Rect area = intersect(drawable, reach);
    if (area.isEmpty()) return true;
    const WriteNote note(*context, area);
    raster::paintSpans(*image, area, context->brushOrigin, spans, selectedBrush(*context),
                       isOpaque(*context), coloursOf(*context), R2_COPYPEN);
    return true;
}

} // namespace platform::gdi
