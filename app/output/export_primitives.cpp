// The export's drawing primitives: each adds one entity with its geometry,
// pen by the colour rule, fill, line weight, line type and layer.

#include "app/output/export_drawing.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <utility>

namespace output {

namespace export_primitives {

// Turns coordinates, colours and style codes into entities and appends them to VDPro1. The AddVD
// methods take a position and size, flip y on request and build the entity through penEntity or
// shapeEntity, which fill in the shared properties. The FromBox methods accept two opposite
// corners in either order, sort them and pass the derived position and size to the matching AddVD
// method, so the flip happens once, in the inner call. Angles are in radians throughout.
constexpr double kQuarterTurn = 1.570796326794895;
constexpr double kFullTurn = 6.28318530717958;
// Upper limit of the corner radius in drawing units; large rectangles would otherwise get ever
// rounder corners.
constexpr double kMaxCorner = 30;
// In DXF terms a bulge is the tangent of a quarter of the arc's angle, so 0.4 is an arc of about
// 87 degrees, slightly flatter than a true quarter circle.
constexpr double kCornerBulge = 0.4;
constexpr int32_t kFillSolid = 1;

// Codes are matched one by one rather than cast, so an unknown code becomes Solid and not a value
// outside the enum.
CadLineType lineTypeOf(int32_t code) {
    switch (code) {
    case static_cast<int32_t>(CadLineType::Dotted): return CadLineType::Dotted;
    case static_cast<int32_t>(CadLineType::ByLayer): return CadLineType::ByLayer;
    default: return CadLineType::Solid;
    }
}

// Sets what every drawn outline shares. Fill and line type keep the defaults of CadEntity until
// the caller sets them, as AddVDLine does for the line type and AddExportPolyline for the fill.
CadEntity penEntity(CadGeometry geometry, const QString& layer, int32_t penColour, double penWidth) {
    CadEntity entity;
    entity.geometry = std::move(geometry);
    entity.pen = ExportPenColour(penColour);
    entity.lineWeight = penWidth;
    entity.layer = layer;
    return entity;
}

CadEntity shapeEntity(CadGeometry geometry, const QString& layer, int32_t penColour, int32_t fillColour,
                      int32_t fillMode, double penWidth, int32_t lineType) {
    CadEntity entity = penEntity(std::move(geometry), layer, penColour, penWidth);
    // Only mode 1 switches the fill on; the colour is stored either way.
    entity.fill = {fillMode == kFillSolid, ExportRgb(fillColour)};
    entity.lineType = lineTypeOf(lineType);
    return entity;
}

CadRectangle uprightRectangle(double x, double y, double width, double height) {
    // One corner and two edge vectors: the height runs from (x, y) towards larger y, so the caller
    // must pass the corner with the smaller y as it stands after any flip.
    return {{x, y}, {width, 0}, {0, height}};
}

CadPolyline roundRectOutline(double x, double y, double w, double h) {
    // A third of each side at most, so that a straight piece of at least a third remains between
    // two corners. 60 x 30 gives 10, 300 x 300 would give 100 and is held at 30.
    const double r = std::min(std::min(w / 3, h / 3), kMaxCorner);
    const CadPoint points[] = {{x + r, y},     {x + w - r, y}, {x + w, y + r}, {x + w, y + h - r}, {x + w - r, y + h},
                               {x + r, y + h}, {x, y + h - r}, {x, y + r},     {x + r, y}};
    CadPolyline outline;
    outline.closed = true;
    for (size_t i = 0; i < std::size(points); ++i) {
        // A vertex's bulge shapes the segment that leaves it. Edges start at the even points and
        // corners at 1, 3, 5 and 7; the ninth point repeats the first, giving the last corner its
        // end.
        const bool corner = i % 2 == 1 && i + 1 < std::size(points);
        outline.vertices.push_back({points[i], corner ? kCornerBulge : 0});
    }
    return outline;
}

// Corners in order: (x1, y1) the smaller, (x2, y2) the larger.
void orderBox(double& x1, double& y1, double& x2, double& y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
}

// The whole trimmed text must be a number: " 12 " gives 12, "12 mm" gives none. Qt also parses
// "inf" and "nan", which the finite test turns away, keeping them out of the geometry.
std::optional<double> numberOf(const QString& text) {
    bool numeric = false;
    const double value = text.trimmed().toDouble(&numeric);
    return numeric && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace export_primitives

// Corrects by a single turn, so the sum must lie no more than one turn outside the range. 0 with
// an addend of minus a quarter turn gives -1.571 and then 4.712. A sum of exactly one full turn is
// left as it is.
double ExportDrawing::WrapAngle(double angle, double addend) {
    double s = angle + addend;
    if (s > export_primitives::kFullTurn) s -= export_primitives::kFullTurn;
    if (s < 0) s += export_primitives::kFullTurn;
    return s;
}

void ExportDrawing::AddVDLine(double x1, double y1, double x2, double y2, const QString& layer, int32_t penColour,
                              double penWidth, int32_t lineType, bool flip) {
    if (flip) {
        y1 = FlipExportY(y1);
        y2 = FlipExportY(y2);
    }
    CadEntity line = export_primitives::penEntity(CadLine{{x1, y1}, {x2, y2}}, layer, penColour, penWidth);
    line.lineType = export_primitives::lineTypeOf(lineType);
    VDPro1.add(std::move(line));
}

void ExportDrawing::AddVDRect(double x, double y, double width, double height, const QString& layer,
                              int32_t penColour, int32_t fillColour, int32_t fillMode, double penWidth,
                              int32_t lineType, bool flip) {
    if (flip) y = FlipExportY(y);
    VDPro1.add(export_primitives::shapeEntity(export_primitives::uprightRectangle(x, y, width, height), layer,
                                              penColour, fillColour, fillMode, penWidth, lineType));
}

void ExportDrawing::AddVDCircle(double x, double y, double radius, const QString& layer, int32_t penColour,
                                int32_t fillColour, int32_t fillMode, double penWidth, int32_t lineType, bool flip) {
    // The flip moves only the centre; the radius has no direction.
    if (flip) y = FlipExportY(y);
    VDPro1.add(export_primitives::shapeEntity(CadCircle{{x, y}, radius}, layer, penColour, fillColour, fillMode,
                                              penWidth, lineType));
}

void ExportDrawing::AddVDEllipse(double x, double y, double firstDiameter, double secondDiameter, double startAngle,
                                 double endAngle, const QString& layer, int32_t penColour, int32_t fillColour,
                                 int32_t fillMode, double penWidth, int32_t lineType, bool flip) {
    if (flip) y = FlipExportY(y);
    CadEllipse ellipse{{x, y}, firstDiameter / 2, secondDiameter / 2, 0, startAngle, endAngle};
    // The larger radius is stored first. When the second diameter is the larger, the radii change
    // places, the ellipse is turned by a quarter and the angles go back by a quarter, so that they
    // still mark the same points. Diameters 10 and 20 with a start of 0 become radii 10 and 5 with
    // a start of 4.712.
    if (firstDiameter < secondDiameter) {
        ellipse = {{x, y},
                   secondDiameter / 2,
                   firstDiameter / 2,
                   export_primitives::kQuarterTurn,
                   WrapAngle(startAngle, -export_primitives::kQuarterTurn),
                   WrapAngle(endAngle, -export_primitives::kQuarterTurn)};
    }
    VDPro1.add(
        export_primitives::shapeEntity(ellipse, layer, penColour, fillColour, fillMode, penWidth, lineType));
}

void ExportDrawing::AddVDRoundRect(double x, double y, double width, double height, const QString& layer,
                                   int32_t penColour, int32_t fillColour, int32_t fillMode, double penWidth,
                                   int32_t lineType, bool flip) {
    if (flip) y = FlipExportY(y);
    VDPro1.add(export_primitives::shapeEntity(export_primitives::roundRectOutline(x, y, width, height), layer,
                                              penColour, fillColour, fillMode, penWidth, lineType));
}

void ExportDrawing::AddExportPolyline(const QStringList& coordinates, const QString& layer, int32_t penColour,
                                      int32_t fillColour, int32_t fillMode, double penWidth) {
    if (coordinates.size() < 2) return;
    CadPolyline polyline;
    // Works in pairs and drops a coordinate left over: five of them give two vertices. The early
    // return above means a polyline without vertices is never added.
    for (qsizetype k = 0; 2 * k <= coordinates.size() - 2; ++k) {
        // An unreadable coordinate counts as 0 instead of being skipped, which would shift every
        // later x and y against each other.
        const double x = export_primitives::numberOf(coordinates[2 * k]).value_or(0);
        const double y = export_primitives::numberOf(coordinates[2 * k + 1]).value_or(0);
        // There is no flip argument here: y is flipped for each vertex.
        polyline.vertices.push_back({{x, FlipExportY(y)}, 0});
    }
    // Built from penEntity because no line type is passed in; the entity keeps its default one.
    CadEntity entity = export_primitives::penEntity(std::move(polyline), layer, penColour, penWidth);
    entity.fill = {fillMode == export_primitives::kFillSolid, ExportRgb(fillColour)};
    VDPro1.add(std::move(entity));
}

void ExportDrawing::AddVDImage(const QString& imageFile, double x, double y, double width, double height,
                               const QString& layer, bool flip) {
    if (flip) y = FlipExportY(y);
    // The pixels are registered once under the file name and the entities refer to them by that
    // name, so repeated symbols need not load the file again. A file Qt cannot read is registered
    // with a null image.
    if (!VDPro1.findImage(imageFile)) VDPro1.addImage({imageFile, QImage(imageFile)});
    CadEntity image;
    image.geometry = CadImage{imageFile, {x, y}, {width, 0}, {0, height}};
    image.pen = CadColour::fromIndex(0);
    image.layer = layer;
    VDPro1.add(std::move(image));
}

void ExportDrawing::AddExportRectFromBox(double x1, double y1, double x2, double y2, const QString& layer,
                                         int32_t penColour, int32_t fillColour, int32_t fillMode, double penWidth,
                                         int32_t lineType, bool flip) {
    // The corners are parameters by value, so sorting them leaves the caller's variables alone.
    export_primitives::orderBox(x1, y1, x2, y2);
    // With the flip, the larger y becomes the smaller one and thus the corner the height grows
    // from. Mirrored about zero, ys of 10 and 30 give a corner at -30, and the height of 20
    // reaches -10.
    AddVDRect(x1, y2, x2 - x1, y2 - y1, layer, penColour, fillColour, fillMode, penWidth, lineType, flip);
}

void ExportDrawing::AddExportEllipseFromBox(double x1, double y1, double x2, double y2, const QString& layer,
                                            int32_t penColour, int32_t fillColour, int32_t fillMode,
                                            double penWidth, int32_t lineType, bool flip) {
    export_primitives::orderBox(x1, y1, x2, y2);
    // An ellipse is placed by its centre, so no edge has to be chosen for the flip. Corners (0, 0)
    // and (40, 20) give the centre (20, 10) and diameters 40 and 20.
    AddVDEllipse(x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2, x2 - x1, y2 - y1, 0, 0, layer, penColour, fillColour,
                 fillMode, penWidth, lineType, flip);
}

void ExportDrawing::AddExportRoundRectFromBox(double x1, double y1, double x2, double y2, const QString& layer,
                                              int32_t penColour, int32_t fillColour, int32_t fillMode,
                                              double penWidth, int32_t lineType, bool flip) {
    export_primitives::orderBox(x1, y1, x2, y2);
    // Takes the same corner as the plain rectangle, since the outline is also built from (x, y)
    // towards larger y.
    AddVDRoundRect(x1, y2, x2 - x1, y2 - y1, layer, penColour, fillColour, fillMode, penWidth, lineType, flip);
}

void ExportDrawing::AddExportImageFromBox(const QString& imageFile, double x1, double y1, double x2, double y2,
                                          const QString& layer, bool flip) {
    export_primitives::orderBox(x1, y1, x2, y2);
    AddVDImage(imageFile, x1, y1, x2 - x1, y2 - y1, layer, flip);
}

} // namespace output
