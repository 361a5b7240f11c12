// Symbol draw commands as CAD entities: lines, boxes, ellipses, arcs, rounded
// boxes and texts of the picture square turned to y up.

#include "tools/export_pictures/symbol_cad_picture.h"

#include "app/output/export_colours.h"
#include "app/output/export_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace export_pictures_tool {

namespace {

// The picture square's last unit: y = kTop - picture y.
constexpr double kTop = 30;
// A corner's full width and height; roundBoxOf halves it to a radius of 3.5.
constexpr double kRoundCorner = 7;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Arial's cap height as a share of its em.
constexpr double kCapShare = 0.716;

// The values are compared with SymbolDraw::command as it stands in the symbol data, so they cannot
// be renumbered.
enum Command : int32_t {
    kPixel = 1,
    kLine = 2,
    kRectangle = 3,
    kFilledRectangle = 4,
    kEllipse = 5,
    kFilledEllipse = 6,
    kArc = 7,
    kRoundRectangle = 8,
    kFilledRoundRectangle = 9,
    kText = 10,
};

// Coordinates are stored as x, y pairs, so index 1 reads elements 2 and 3. Turning y up maps a
// picture y of 10 to 30 - 10 = 20.
output::CadPoint pointOf(const SymbolDraw& draw, int index) {
    return {static_cast<double>(draw.coordinates[2 * index]), kTop - draw.coordinates[2 * index + 1]};
}

output::CadBox boxOf(const SymbolDraw& draw) {
    output::CadBox box;
    box.add(pointOf(draw, 0));
    box.add(pointOf(draw, 1));
    return box;
}

// Puts the longer half-axis first and turns the ellipse a quarter when the box is taller than
// wide: a box 10 wide and 20 high gives 10, 5 and a rotation of pi/2. The two angles stay 0 for a
// whole ellipse, and arcOf replaces them.
output::CadEllipse ellipseIn(const output::CadBox& box) {
    const double w = (box.x2 - box.x1) / 2;
    const double h = (box.y2 - box.y1) / 2;
    if (w >= h) return {box.centre(), w, h, 0, 0, 0};
    return {box.centre(), h, w, std::numbers::pi / 2, 0, 0};
}

// The arc runs counter-clockwise as shown from the angle of its start point
// to that of its end point.
output::CadEllipse arcOf(const SymbolDraw& draw) {
    output::CadEllipse arc = ellipseIn(boxOf(draw));
    // Angle of a point seen from the centre, measured from the ellipse's own first axis, hence the
    // rotation is taken off. The difference lies between -3pi/2 and pi, so adding one turn is
    // enough to bring it to 0 or above. A point straight below the centre of a wide box gives
    // -pi/2, which becomes 3pi/2.
    auto angle = [&arc](output::CadPoint p) {
        const double a = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x) - arc.rotation;
        return a < 0 ? a + 2 * std::numbers::pi : a;
    };
    // Points 0 and 1 are the box of the ellipse; points 2 and 3, elements 4 to 7, are the arc's
    // ends.
    arc.startAngle = angle(pointOf(draw, 2));
    arc.endAngle = angle(pointOf(draw, 3));
    return arc;
}

output::CadPolyline roundBoxOf(const output::CadBox& box) {
    // The radius is limited to half of each side so that opposite corners cannot overlap: a box 4
    // units wide gets 2 instead of 3.5.
    const double r = std::min({kRoundCorner / 2, (box.x2 - box.x1) / 2, (box.y2 - box.y1) / 2});
    const double x1 = box.x1, y1 = box.y1, x2 = box.x2, y2 = box.y2;
    // A bulge is the tangent of a quarter of the arc's angle, so a 90 degree corner gives tan(22.5
    // degrees), about 0.414. It applies to the segment that starts at its vertex, and is positive
    // because the vertices run counter-clockwise from the bottom edge.
    const double bulge = std::tan(std::numbers::pi / 8);
    return {{{{x1 + r, y1}, 0}, {{x2 - r, y1}, bulge}, {{x2, y1 + r}, 0}, {{x2, y2 - r}, bulge},
             {{x2 - r, y2}, 0}, {{x1 + r, y2}, bulge}, {{x1, y2 - r}, 0}, {{x1, y1 + r}, bulge}},
            true};
}

// Unpacks up to four characters, lowest byte first, stopping at a zero byte: 0x00004F4E gives
// "NO". The cast to unsigned keeps the shift free of sign bits.
QString packedText(int32_t packed) {
    QString text;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto c = static_cast<char>((static_cast<uint32_t>(packed) >> shift) & 0xFFu);
        if (c == 0) break;
        text += QLatin1Char(c);
    }
    return text;
}

// A text command reuses fields: fillColor holds the packed characters and element 5 the size in
// points. Size 10 gives 10 * 96 / 72 * 0.716, about 9.5 units of capital height.
output::CadText textOf(const SymbolDraw& draw) {
    const output::CadBox box = boxOf(draw);
    const double height = draw.coordinates[5] * kPixelsPerPoint * kCapShare;
    output::CadText text;
    // The insertion point is on the baseline, so going down half the capital height centres the
    // capitals in the box.
    text.insertion = {box.centre().x, box.centre().y - height / 2};
    text.text = packedText(draw.fillColor);
    text.height = height > 0 ? height : 1;
    text.horizontal = output::CadHorizontal::Centre;
    text.vertical = output::CadVertical::Baseline;
    return text;
}

// Returns nothing for a command number it does not know, and SymbolCadPicture then leaves that
// command out.
std::optional<output::CadGeometry> geometryOf(const SymbolDraw& draw) {
    const output::CadBox box = boxOf(draw);
    switch (draw.command) {
    // A pixel becomes a line whose two ends are the same point.
    case kPixel: return output::CadLine{pointOf(draw, 0), pointOf(draw, 0)};
    case kLine: return output::CadLine{pointOf(draw, 0), pointOf(draw, 1)};
    case kRectangle:
    case kFilledRectangle:
        return output::CadRectangle{{box.x1, box.y1}, {box.x2 - box.x1, 0}, {0, box.y2 - box.y1}};
    case kEllipse:
    case kFilledEllipse: return ellipseIn(box);
    case kArc: return arcOf(draw);
    case kRoundRectangle:
    case kFilledRoundRectangle: return roundBoxOf(box);
    case kText: return textOf(draw);
    default: return std::nullopt;
    }
}

// Text is not listed because its fillColor holds characters, not a colour.
bool filled(int32_t command) {
    return command == kFilledRectangle || command == kFilledEllipse || command == kFilledRoundRectangle;
}

output::CadEntity entityOf(output::CadGeometry geometry, const QString& layer) {
    output::CadEntity entity;
    entity.geometry = std::move(geometry);
    entity.layer = layer;
    return entity;
}

} // namespace

output::CadDocument SymbolCadPicture(const std::vector<std::vector<SymbolDraw>>& frames, const QString& caption) {
    output::CadDocument picture;
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        const QString layer = output::kExportFrameLayerPrefix.toString() + QString::number(frame + 1);
        // Added even when the frame has no commands, so layer numbers keep matching frame numbers.
        picture.addLayer(layer);
        for (const SymbolDraw& draw : frames[frame]) {
            std::optional<output::CadGeometry> geometry = geometryOf(draw);
            if (!geometry) continue;
            output::CadEntity entity = entityOf(std::move(*geometry), layer);
            entity.pen = output::ExportPenColour(draw.penColor);
            if (filled(draw.command)) entity.fill = {true, output::ExportRgb(draw.fillColor)};
            picture.add(std::move(entity));
        }
    }
    // Runs from 0 to 30 on both axes whatever the frames contain, which gives every picture the
    // same reference square.
    picture.add(entityOf(output::CadRectangle{{0, 0}, {kTop, 0}, {0, kTop}}, output::kExportAlignmentLayer.toString()));
    // A one-unit square at the origin that carries the marker text and the symbol's caption.
    output::CadEntity marker = entityOf(output::CadRectangle{{0, 0}, {1, 0}, {0, 1}}, output::kExportPropertiesLayer.toString());
    marker.marker = kPictureMarker.toString();
    marker.caption = caption;
    picture.add(std::move(marker));
    return picture;
}

} // namespace export_pictures_tool
