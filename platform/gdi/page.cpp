// Page device contexts and pictures over QPainter.

#include "platform/gdi/page.h"

#include "platform/gdi/device_scale.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surfaces.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace platform::gdi {
namespace {

QPen qtPen(const Pen& pen) {
    if (pen.isNull()) return Qt::NoPen;
    QPen result(qtColour(pen.colour));
    if (pen.isWide()) {
        result.setWidth(pen.width);
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
        return result;
    }
    // The flat cap ends a line exactly at its end point; strokeLines counts on this when it moves
    // the ends by half a step.
    result.setWidth(1);
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    const std::vector<int> runs = pen.patternRuns();
    // Qt measures dash lengths in pen widths, so the runs equal dots only because the width is 1
    // here.
    if (!runs.empty()) result.setDashPattern(QList<qreal>(runs.begin(), runs.end()));
    return result;
}

QBrush qtBrush(const Brush& brush) {
    switch (brush.fill) {
    case Brush::Fill::Solid: return QBrush(qtColour(brush.colour));
    case Brush::Fill::DiagonalCross: return QBrush(qtColour(brush.colour), Qt::DiagCrossPattern);
    case Brush::Fill::Hollow: break;
    }
    return Qt::NoBrush;
}

// Sets the pen, brush, background and (on a picture) mix mode of the device
// context on its painter for one drawing call.
class PaintState {
public:
    // m_painting comes first: it saves or opens the painter and applies the clip, and its
    // destructor undoes whatever the body sets.
    PaintState(DeviceContext& context, bool withPen, bool withBrush) : m_painting(context) {
        QPainter& painter = m_painting.painter();
        painter.setPen(withPen ? qtPen(page::devicePen(context)) : QPen(Qt::NoPen));
        painter.setBrush(withBrush ? qtBrush(selectedBrush(context)) : QBrush(Qt::NoBrush));
        painter.setBackgroundMode(context.backgroundMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
        painter.setBackground(qtColour(context.backgroundColour));
        // A call that asks for neither pen nor brush, such as fillRect, paints its colour even
        // under R2_NOT.
        if ((withPen || withBrush) && context.rasterOp == R2_NOT && !context.page) {
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        }
    }
    QPainter& painter() { return m_painting.painter(); }

private:
    page::Painting m_painting;
};

void applyClip(QPainter& painter, const DeviceContext& context) {
    if (context.clip) {
        // A clip that is set but empty must hide everything, which differs from having no clip at
        // all. It becomes a rectangle of zero size, so that reversed edges never reach QRect as
        // negative sizes.
        const Rect& clip = context.clip->isEmpty() ? Rect{} : *context.clip;
        painter.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    } else {
        painter.setClipping(false);
    }
}

// Rasteriser coordinates put pixel centres on whole numbers; on the page a
// dot x covers x..x+1.
QPolygonF onPage(const std::vector<QPointF>& points) {
    QPolygonF polygon;
    for (const QPointF& point : points) polygon << point + QPointF(0.5, 0.5);
    return polygon;
}

QPointF centreOf(Point point) { return {point.x + 0.5, point.y + 0.5}; }

// Half a step of a one-pixel line from a towards b along its longer axis.
QPointF halfStep(Point a, Point b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    // The points must differ, or this divides by zero. From (0, 0) to (4, 2) the result is (4, 2)
    // / 8 = (0.5, 0.25).
    return QPointF(dx, dy) / (2.0 * std::max(std::abs(dx), std::abs(dy)));
}

} // namespace

Handle createPageDC(QPagedPaintDevice& device) {
    auto painter = std::make_unique<QPainter>();
    // The painter stays open across drawing calls, and the device context owns it from here on; if
    // begin fails, nothing is registered.
    if (!painter->begin(&device)) return 0;
    auto context = std::make_unique<DeviceContext>();
    context->page = std::move(painter);
    return registerDeviceContext(std::move(context));
}

bool startNewPage(Handle deviceContext) {
    DeviceContext* context = findDeviceContext(deviceContext);
    if (!context || !context->page) return false;
    // The cast holds because createPageDC opens the page painter on a QPagedPaintDevice.
    return static_cast<QPagedPaintDevice*>(context->page->device())->newPage();
}

namespace page {

Painting::Painting(DeviceContext& context) : m_painter(context.page.get()) {
    if (m_painter) {
        // The page's painter outlives the call, so its state is saved here and restored in the
        // destructor; otherwise one call's pen, clip or background would carry over into the next.
        m_painter->save();
    } else {
        // The note is made before the painter and declared before it, so it is destroyed after it,
        // when the surface is no longer being painted on.
        m_note = std::make_unique<WriteNote>(context, drawableArea(context));
        m_own = std::make_unique<QPainter>(context.surface.get());
        m_own->setRenderHint(QPainter::Antialiasing, false);
        m_own->setRenderHint(QPainter::TextAntialiasing, false);
        m_painter = m_own.get();
    }
    applyClip(*m_painter, context);
}

Painting::~Painting() {
    // m_own is set for pictures only, so it tells which of the two ways of opening has to be
    // undone.
    if (m_own) m_own->end();
    else m_painter->restore();
}

Pen devicePen(const DeviceContext& context) {
    const Pen& pen = selectedPen(context);
    // Whether a pen is wide is decided after scaling. Width 1 at scale 4 becomes 4, so a dashed
    // pen turns solid; width 4 at scale 0.25 becomes 1 and shows its dashes. Width 1 at scale 0.25
    // rounds to 0 and is raised to 1.
    const int32_t width = pen.width <= 0 ? 1 : std::max(1, deviceScale(context).length(pen.width));
    return Pen(pen.style, width, pen.colour);
}

void strokeLines(DeviceContext& context, std::span<const Point> points) {
    std::vector<Point> corners;
    for (const Point& point : points) {
        // Repeated neighbours are dropped because halfStep cannot take two equal points. A closed
        // figure keeps its last point, as only neighbours are compared.
        if (corners.empty() || !(corners.back() == point)) corners.push_back(point);
    }
    const Pen pen = devicePen(context);
    PaintState state(context, true, false);
    if (corners.size() == 1) {
        // A wide pen still leaves a dot where a line has no length.
        if (pen.isWide()) {
            // The dot is a filled circle without an outline, which would enlarge it: width 5 gives
            // a radius of 2.5 around the dot's centre.
            state.painter().setPen(Qt::NoPen);
            state.painter().setBrush(qtColour(pen.colour));
            state.painter().drawEllipse(centreOf(corners.front()), pen.width / 2.0, pen.width / 2.0);
        }
        return;
    }
    QPolygonF path;
    for (const Point& corner : corners) path << centreOf(corner);
    if (!pen.isWide()) {
        // A one-pixel line starts at the edge of its first dot and stops
        // before its last one.
        path.front() -= halfStep(corners[0], corners[1]);
        path.back() -= halfStep(corners[corners.size() - 2], corners.back());
    }
    state.painter().drawPolyline(path);
}

void drawShape(DeviceContext& context, const std::vector<QPointF>& outline, const std::vector<QPointF>& brushOutline) {
    // The null pen has an outline of its own to fill, so the choice is made before the painter is
    // set up.
    const bool withPen = !devicePen(context).isNull();
    PaintState state(context, withPen, true);
    state.painter().drawPolygon(onPage(withPen ? outline : brushOutline));
}

void strokeOpenPath(DeviceContext& context, const std::vector<QPointF>& path) {
    PaintState state(context, true, false);
    state.painter().drawPolyline(onPage(path));
}

void fillRect(DeviceContext& context, const Rect& rectangle, const Brush& brush) {
    // The given brush need not be the selected one, so PaintState sets none and the next line
    // does.
    PaintState state(context, false, false);
    state.painter().setBrush(qtBrush(brush));
    // The edges are dot boundaries rather than centres, so no half dot is added: 2 to 5 covers
    // dots 2, 3 and 4. The sizes are subtracted as doubles, so distant edges cannot overflow.
    state.painter().drawRect(QRectF(rectangle.left, rectangle.top, static_cast<double>(rectangle.right) - rectangle.left,
                                    static_cast<double>(rectangle.bottom) - rectangle.top));
}

void setPixel(DeviceContext& context, Point point, ColorRef colour) {
    // The temporary Painting lives until the end of the statement, so the painter is closed or
    // restored once the dot is filled.
    Painting(context).painter().fillRect(QRectF(point.x, point.y, 1, 1), qtColour(colour));
}

void drawImage(DeviceContext& context, const Rect& target, const QImage& source, Point sourceOrigin) {
    const double width = static_cast<double>(target.right) - target.left;
    const double height = static_cast<double>(target.bottom) - target.top;
    // The source rectangle has the target's size, so the image is copied one pixel to one dot,
    // without scaling; callers that want it larger must scale the image first.
    Painting(context).painter().drawImage(QRectF(target.left, target.top, width, height), source,
                                          QRectF(sourceOrigin.x, sourceOrigin.y, width, height));
}

} // namespace page

} // namespace platform::gdi
