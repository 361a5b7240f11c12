// The drawing-layer object under a point, by drawing into one pixel.

#include "engine/render/object_hit_test.h"

#include "engine/model/drawing_layer.h"
#include "engine/model/record_forms.h"
#include "engine/render/object_drawing.h"
#include "engine/state/text_object_tables.h"
#include "platform/gdi/shapes.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::render {
namespace {

// Outlines are drawn in this colour, fills in the other: the pixel read back
// tells them apart.
constexpr int32_t kOutlineColour = 255;
constexpr int32_t kFillColour = 128;

// The copy drawn for the test: a text box becomes a filled rectangle with a
// thin solid edge.
DrawingObject probeOf(const DrawingObjectShort& object) {
    DrawingObject probe{};
    model::shortToLong(object, probe);
    probe.color1 = kOutlineColour;
    probe.color2 = kFillColour;
    if (probe.kind == kObjectTextBox) {
        probe.kind = kObjectFilledRectangle;
        probe.values[kLineStyle] = 0;
        probe.values[kLineWidth] = 1;
    }
    return probe;
}

// Whether drawing the probe can touch the point at all: nothing an object
// draws reaches further beyond its box than its widest pen and a pixel, so
// an object that cannot is not drawn.
bool mayCover(const DrawingObject& probe, int64_t x, int64_t y, int32_t widthFactor) {
    const int64_t pen = int64_t{widthFactor} * std::max(probe.values[kLineWidth], 1);
    const int64_t reach = pen + 2;
    const int64_t x1 = probe.values[kX1], y1 = probe.values[kY1], x2 = probe.values[kX2], y2 = probe.values[kY2];
    return x >= std::min(x1, x2) - reach && x <= std::max(x1, x2) + reach && y >= std::min(y1, y2) - reach &&
           y <= std::max(y1, y2) + reach;
}

} // namespace

int32_t drawingObjectAt(platform::Handle scratch, const HitQuery& q) {
    namespace gdi = platform::gdi;
    gdi::setPixel(scratch, 0, 0, 0);
    const state::DrawingObjects& objects = state::textObjects().drawingLayer.objects;
    const ObjectLook look{q.x + q.scrollX, q.y + q.scrollY, q.zoom, true, true, 0, std::max(q.widthFactor, 1)};
    for (auto n = static_cast<int32_t>(objects.size()) - 1; n >= 1; --n) {
        model::setDrawingObjectValuesFromGridReference(q.pane, n);
        const DrawingObjectShort& object = objects[static_cast<size_t>(n)];
        if (object.status == kObjectGroupContainer) continue;
        DrawingObject probe = probeOf(object);
        if (!mayCover(probe, look.xOffset, look.yOffset, look.widthFactor)) continue;
        drawObject(scratch, probe, look);
        const gdi::ColorRef pixel = gdi::getPixel(scratch, 0, 0);
        if (pixel == static_cast<gdi::ColorRef>(kOutlineColour)) return n;
        if (pixel != 0 && pixel != gdi::CLR_INVALID) return -n;
    }
    return 0;
}

} // namespace tr10::render
