// Writes one entity of the CAD model as the DXF entities its version knows:
// ellipses as polylines before version 13, fills as solid hatches and
// rectangles as polylines, with extended data that lets the reader restore them.

#include "app/output/cad_colours.h"
#include "app/output/cad_document.h"
#include "app/output/dxf_output.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace output {

namespace {

// Writes one model entity as a run of DXF group pairs, choosing the form by what the output's
// version supports. Each entity starts with its type, handle and common properties, goes on with
// its geometry groups and ends with an optional extended-data note. Where DXF gets a plainer shape
// than the model holds, that note carries the kind and values from which ReadDxfEntities builds
// the original. A fill is a separate hatch written just before its entity, and the reader depends
// on that order.
constexpr double kDxfDegrees = 180 / std::numbers::pi;

// What the extended data carries besides marker and caption.
struct DxfEntityNote {
    // Holds a CadKind number, or kDxfKindFillOfNext for the hatch that fills the next entity.
    int32_t kind = 0;  // 0: nothing more
    // Written in order as 1040 groups without labels, so the reader knows them by count and
    // position alone.
    std::vector<double> values;
};

// The index in 62 is always written, so versions without true colour still show a near colour.
// Where 420 is also written, the reader takes that one.
void writeDxfColour(DxfOutput& out, const CadColour& colour) {
    out.integer(62, colour.isTrueColour() ? NearestCadIndex(colour.rgb) : colour.index);
    if (colour.isTrueColour() && out.version().trueColour) out.integer(420, colour.rgb);
}

// Writes the groups shared by the entity types; callers add their own subclass and geometry after
// it. The colour is a parameter because a hatch takes the fill colour, not the pen. The returned
// handle lets an old polyline own its vertices.
std::string writeDxfEntityStart(DxfOutput& out, const char* type, const CadEntity& entity, const std::string& owner,
                                const CadColour& colour) {
    out.pair(0, type);
    const std::string handle = out.handle(owner);
    out.subclass("AcDbEntity");
    out.text(8, entity.layer);
    if (const char* lineType = DxfLineTypeName(entity.lineType)) out.pair(6, lineType);
    writeDxfColour(out, colour);
    // A weight of 0 or less is left out rather than written as a value.
    if (out.version().lineWeights && entity.lineWeight > 0) out.integer(370, DxfLineWeight(entity.lineWeight));
    return handle;
}

// Must come after the entity's other groups, as extended data closes a DXF entity. Marker and
// caption are both written even when one is empty, so that each keeps its place.
void writeDxfNote(DxfOutput& out, const CadEntity& entity, const DxfEntityNote& note) {
    if (entity.marker.isEmpty() && entity.caption.isEmpty() && note.kind == 0) return;
    out.pair(1001, kDxfApplication);
    out.pair(1000, EncodeDxfText(entity.marker, kDxfExtendedTextBytes));
    out.pair(1000, EncodeDxfText(entity.caption, kDxfExtendedTextBytes));
    if (note.kind == 0) return;
    out.integer(1070, note.kind);
    for (const double value : note.values) out.number(1040, value);
}

// The drawing plane's normal, +z.
void writeDxfExtrusion(DxfOutput& out) {
    out.number(210, 0);
    out.number(220, 0);
    out.number(230, 1);
}

// Runs round the outline from the corner: along side, then up, then back. dxfPolylineGeometry
// rebuilds the rectangle from the first, second and fourth vertex, so this order must not change.
std::vector<CadVertex> dxfRectangleVertices(const CadRectangle& r) {
    return {{r.corner, 0},
            {{r.corner.x + r.side.x, r.corner.y + r.side.y}, 0},
            {{r.corner.x + r.side.x + r.up.x, r.corner.y + r.side.y + r.up.y}, 0},
            {{r.corner.x + r.up.x, r.corner.y + r.up.y}, 0}};
}

std::vector<CadVertex> dxfEllipseVertices(const CadEllipse& e) {
    std::vector<CadVertex> vertices;
    for (const CadPoint p : CadEllipsePoints(e)) vertices.push_back({p, 0});
    // Equal angles mean a whole ellipse. The closed flag draws the last segment, so the final
    // point is not needed.
    if (e.startAngle == e.endAngle) vertices.pop_back();  // closed instead
    return vertices;
}

void writeDxfLightPolyline(DxfOutput& out, const std::vector<CadVertex>& vertices, bool closed) {
    out.subclass("AcDbPolyline");
    out.integer(90, static_cast<int64_t>(vertices.size()));
    out.integer(70, closed ? 1 : 0);
    for (const CadVertex& v : vertices) {
        out.number(10, v.point.x);
        out.number(20, v.point.y);
        // A straight segment has bulge 0, which the reader assumes when 42 is missing.
        if (v.bulge != 0) out.number(42, v.bulge);
    }
}

// The old polyline: its vertices follow as entities of their own, then SEQEND.
void writeDxfVertexSequence(DxfOutput& out, const CadEntity& entity, const std::string& polyline,
                            const std::vector<CadVertex>& vertices) {
    for (const CadVertex& v : vertices) {
        out.pair(0, "VERTEX");
        // The vertices and SEQEND are owned by the polyline's handle, not by the owner of the
        // polyline itself.
        out.handle(polyline);
        out.subclass("AcDbEntity");
        out.text(8, entity.layer);
        out.subclass("AcDbVertex");
        out.subclass("AcDb2dVertex");
        out.point(10, v.point);
        if (v.bulge != 0) out.number(42, v.bulge);
        out.integer(70, 0);
    }
    // Needed even after an empty vertex list: the reader fails on a POLYLINE whose vertices do not
    // end with SEQEND.
    out.pair(0, "SEQEND");
    out.handle(polyline);
    out.subclass("AcDbEntity");
    out.text(8, entity.layer);
}

void writeDxfPolyline(DxfOutput& out, const CadEntity& entity, const std::string& owner,
                      const std::vector<CadVertex>& vertices, bool closed, const DxfEntityNote& note) {
    // Both forms carry the same vertices, closed flag and note, so the reader restores the same
    // geometry from either.
    if (out.version().lightPolylines) {
        writeDxfEntityStart(out, "LWPOLYLINE", entity, owner, entity.pen);
        writeDxfLightPolyline(out, vertices, closed);
        writeDxfNote(out, entity, note);
        return;
    }
    const std::string handle = writeDxfEntityStart(out, "POLYLINE", entity, owner, entity.pen);
    out.subclass("AcDb2dPolyline");
    // Announces that vertex entities follow.
    out.integer(66, 1);
    out.point(10, {0, 0});
    out.integer(70, closed ? 1 : 0);
    // The note has to come before the first VERTEX, since after that the groups would belong to
    // the vertex and not to the polyline.
    writeDxfNote(out, entity, note);
    writeDxfVertexSequence(out, entity, handle, vertices);
}

// A hatch boundary: a polyline path, or one edge (arc 2, ellipse 3).
void writeDxfPolylinePath(DxfOutput& out, const std::vector<CadVertex>& vertices) {
    out.integer(92, 3);  // external, polyline
    // 72 says that the path has bulges and 73 that it is closed. That is why 42 is written below
    // for each vertex, even when it is 0.
    out.integer(72, 1);
    out.integer(73, 1);
    out.integer(93, static_cast<int64_t>(vertices.size()));
    for (const CadVertex& v : vertices) {
        out.number(10, v.point.x);
        out.number(20, v.point.y);
        out.number(42, v.bulge);
    }
    out.integer(97, 0);
}

void writeDxfEllipsePath(DxfOutput& out, const CadEllipse& e, bool circle) {
    out.integer(92, 1);
    // An edge path, unlike a polyline path, gives its number of edges in 93 and the type of each
    // edge in 72.
    out.integer(93, 1);
    out.integer(72, circle ? 2 : 3);
    out.number(10, e.centre.x);
    out.number(20, e.centre.y);
    if (!circle) {
        out.number(11, e.majorRadius * std::cos(e.rotation));
        out.number(21, e.majorRadius * std::sin(e.rotation));
    }
    // Code 40 changes its meaning with the edge type: the radius for a circle, the ratio of the
    // radii for an ellipse. Radii 10 and 4 give 0.4.
    out.number(40, circle ? e.majorRadius : e.minorRadius / e.majorRadius);
    out.number(50, 0);
    out.number(51, 360);
    out.integer(73, 1);
    out.integer(97, 0);
}

void writeDxfFill(DxfOutput& out, const CadEntity& entity, const std::string& owner) {
    writeDxfEntityStart(out, "HATCH", entity, owner, CadColour::fromRgb(entity.fill.rgb));
    out.subclass("AcDbHatch");
    out.point(10, {0, 0});
    writeDxfExtrusion(out);
    // A solid pattern with the solid flag set, not associative, and with one boundary path.
    out.pair(2, "SOLID");
    out.integer(70, 1);
    out.integer(71, 0);
    out.integer(91, 1);
    const CadGeometry& g = entity.geometry;
    // A circle is passed as an ellipse with equal radii and no rotation, and the flag selects the
    // arc edge. The four shapes here are the ones dxfFillable lets through.
    if (const auto* circle = std::get_if<CadCircle>(&g))
        writeDxfEllipsePath(out, {circle->centre, circle->radius, circle->radius, 0, 0, 0}, true);
    else if (const auto* ellipse = std::get_if<CadEllipse>(&g)) writeDxfEllipsePath(out, *ellipse, false);
    else if (const auto* rectangle = std::get_if<CadRectangle>(&g))
        writeDxfPolylinePath(out, dxfRectangleVertices(*rectangle));
    else if (const auto* polyline = std::get_if<CadPolyline>(&g)) writeDxfPolylinePath(out, polyline->vertices);
    out.integer(75, 0);
    out.integer(76, 1);
    out.integer(98, 0);
    // An empty entity keeps marker and caption out of the hatch; they belong to the filled entity,
    // which writes its own note. A 24-bit colour fits a double exactly, so the reader gets the
    // same number back.
    CadEntity fillNote;
    // Versions without true colour give the hatch an index (black and white
    // both index 7), so the fill's own colour travels in the note as well.
    writeDxfNote(out, fillNote, {kDxfKindFillOfNext, {static_cast<double>(entity.fill.rgb)}});
}

bool dxfFillable(const CadEntity& entity) {
    return entity.fill.filled && (entity.kind() == CadKind::Circle || entity.kind() == CadKind::Ellipse ||
                                  entity.kind() == CadKind::Rectangle || entity.kind() == CadKind::Polyline);
}

void writeDxfText(DxfOutput& out, const CadEntity& entity, const std::string& owner, const CadText& t) {
    writeDxfEntityStart(out, "TEXT", entity, owner, entity.pen);
    out.subclass("AcDbText");
    // The same point goes into 10 and 11. DXF readers use 11 once the text is justified, so the
    // place holds for each alignment.
    out.point(10, t.insertion);
    out.number(40, t.height);
    out.text(1, t.text);
    out.number(50, t.rotation * kDxfDegrees);
    out.number(41, t.widthFactor);
    if (!t.style.isEmpty()) out.text(7, t.style);
    out.integer(72, DxfHorizontal(t.horizontal));
    out.point(11, t.insertion);
    // DXF's TEXT has this subclass mark twice, and the vertical alignment belongs to the second
    // part.
    out.subclass("AcDbText");
    out.integer(73, DxfVertical(t.vertical));
    writeDxfNote(out, entity, {});
}

// Rotation and signed scales of the insertion's map (a shear is lost).
void writeDxfInsertion(DxfOutput& out, const CadEntity& entity, const std::string& owner, const CadInsertion& i) {
    writeDxfEntityStart(out, "INSERT", entity, owner, entity.pen);
    out.subclass("AcDbBlockReference");
    out.text(2, i.blockName.toUpper());
    const QTransform& m = i.transform;
    // The x scale is written as a length and so is never negative; a mirroring ends up in the y
    // scale. A map that scales by (-1, 1) gives rotation 180 degrees and scales 1 and -1, which is
    // the same map.
    const double rotation = std::atan2(m.m12(), m.m11());
    out.point(10, {m.dx(), m.dy()});
    out.number(41, std::hypot(m.m11(), m.m12()));
    // Turns the second row of the map back by the rotation. With m21 = -sin * s and m22 = cos * s
    // the sum is s, sign included.
    out.number(42, std::cos(rotation) * m.m22() - std::sin(rotation) * m.m21());
    out.number(43, 1);
    out.number(50, rotation * kDxfDegrees);
    writeDxfNote(out, entity, {});
}

void writeDxfImage(DxfOutput& out, const CadDocument& document, const CadEntity& entity, const std::string& owner,
                   const CadImage& image) {
    const auto definition = out.imageDefinitions.find(image.imageName.toUpper());
    const CadImageEntry* entry = document.findImage(image.imageName);
    // Without a definition already registered in the output, or without the document's image
    // entry, nothing is written, as 340 would have nothing to refer to. The definitions are looked
    // up by the upper-case name.
    if (definition == out.imageDefinitions.end() || !entry) return;
    // At least 1, because the sides are divided by these counts below.
    const double w = std::max(1, entry->pixels.width());
    const double h = std::max(1, entry->pixels.height());
    writeDxfEntityStart(out, "IMAGE", entity, owner, entity.pen);
    out.subclass("AcDbRasterImage");
    out.integer(90, 0);
    out.point(10, image.corner);
    // DXF wants the step of one pixel, not the whole side: a side of 50 over 200 pixels gives
    // 0.25. The reader multiplies by 13 and 23 to get the side back.
    out.point(11, {image.side.x / w, image.side.y / w});
    out.point(12, {image.up.x / h, image.up.y / h});
    out.number(13, w);
    out.number(23, h);
    out.pair(340, definition->second);
    out.integer(70, 7);
    out.integer(280, 0);
    out.integer(281, 50);
    out.integer(282, 50);
    out.integer(283, 0);
    writeDxfNote(out, entity, {});
}

void writeDxfEllipse(DxfOutput& out, const CadEntity& entity, const std::string& owner, const CadEllipse& e) {
    // Versions without ELLIPSE get a polyline of points along the curve. The note holds the exact
    // seven values, so reading it back loses no shape.
    if (!out.version().ellipses) {
        writeDxfPolyline(out, entity, owner, dxfEllipseVertices(e), e.startAngle == e.endAngle,
                         {static_cast<int32_t>(CadKind::Ellipse),
                          {e.centre.x, e.centre.y, e.majorRadius, e.minorRadius, e.rotation, e.startAngle, e.endAngle}});
        return;
    }
    writeDxfEntityStart(out, "ELLIPSE", entity, owner, entity.pen);
    out.subclass("AcDbEllipse");
    out.point(10, e.centre);
    out.point(11, {e.majorRadius * std::cos(e.rotation), e.majorRadius * std::sin(e.rotation)});
    writeDxfExtrusion(out);
    // DXF stores the minor radius as a ratio; a major radius of 0 would divide by zero, so 1 is
    // written then.
    out.number(40, e.majorRadius > 0 ? e.minorRadius / e.majorRadius : 1);
    // Equal angles would be an empty arc in DXF, so a whole ellipse is written as 0 to 2 pi. The
    // reader turns that back into equal angles.
    const bool whole = e.startAngle == e.endAngle;
    out.number(41, whole ? 0 : e.startAngle);
    out.number(42, whole ? 2 * std::numbers::pi : e.endAngle);
    writeDxfNote(out, entity, {});
}

void writeDxfCircle(DxfOutput& out, const CadEntity& entity, const std::string& owner, const CadCircle& c) {
    writeDxfEntityStart(out, "CIRCLE", entity, owner, entity.pen);
    out.subclass("AcDbCircle");
    out.point(10, c.centre);
    out.number(40, c.radius);
    writeDxfNote(out, entity, {});
}

void writeDxfLine(DxfOutput& out, const CadEntity& entity, const std::string& owner, const CadLine& l) {
    writeDxfEntityStart(out, "LINE", entity, owner, entity.pen);
    out.subclass("AcDbLine");
    out.point(10, l.start);
    out.point(11, l.end);
    writeDxfNote(out, entity, {});
}

} // namespace

void WriteDxfEntity(DxfOutput& out, const CadDocument& document, const CadEntity& entity, const std::string& owner) {
    // The hatch goes first, both because the reader gives its fill to the next entity stored and
    // so that the outline is drawn over the fill. The light polyline flag also stands for hatch
    // support here, so other versions get the outline alone.
    if (out.version().lightPolylines && dxfFillable(entity)) writeDxfFill(out, entity, owner);
    const CadGeometry& g = entity.geometry;
    // The variant holds one alternative, so one branch at most writes something. A plain polyline
    // passes an empty note, which keeps the reader from taking it for a rectangle or ellipse.
    if (const auto* line = std::get_if<CadLine>(&g)) writeDxfLine(out, entity, owner, *line);
    else if (const auto* circle = std::get_if<CadCircle>(&g)) writeDxfCircle(out, entity, owner, *circle);
    else if (const auto* ellipse = std::get_if<CadEllipse>(&g)) writeDxfEllipse(out, entity, owner, *ellipse);
    else if (const auto* polyline = std::get_if<CadPolyline>(&g))
        writeDxfPolyline(out, entity, owner, polyline->vertices, polyline->closed, {});
    else if (const auto* rectangle = std::get_if<CadRectangle>(&g))
        writeDxfPolyline(out, entity, owner, dxfRectangleVertices(*rectangle), true,
                         {static_cast<int32_t>(CadKind::Rectangle), {}});
    else if (const auto* text = std::get_if<CadText>(&g)) writeDxfText(out, entity, owner, *text);
    else if (const auto* insertion = std::get_if<CadInsertion>(&g)) writeDxfInsertion(out, entity, owner, *insertion);
    else if (const auto* image = std::get_if<CadImage>(&g)) {
        // Images are left out of versions without light polylines.
        if (out.version().lightPolylines) writeDxfImage(out, document, entity, owner, *image);
    }
}

} // namespace output
