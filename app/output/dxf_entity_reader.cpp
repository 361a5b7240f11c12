// Reads the DXF entities the writer makes back into the CAD model's
// entities: polylines that were rectangles or ellipses and the solid hatch
// that fills the next entity are restored from our extended data.

#include "app/output/cad_colours.h"
#include "app/output/dxf_format.h"
#include "app/output/dxf_input.h"
#include "app/output/dxf_reader.h"

#include <cmath>
#include <numbers>

namespace output {

namespace {

// Turns DXF records into model entities by walking the input's record list with one shared
// position that callers pass in and get back moved on. Each record gives its extended-data note
// first, then a geometry, then the common properties, and the three are joined into one entity.
// Notes decide whether a polyline becomes a rectangle or ellipse again, and whether a hatch is
// only the fill of the entity stored after it. Errors are recorded in the input object, and the
// loops stop once it has failed.
constexpr double kDxfRadians = std::numbers::pi / 180;

// The record that ends the list is not consumed, so the caller finds the position standing on it.
// The block types are included because entities also stand inside blocks.
bool dxfEntityListEnds(std::string_view type) {
    return type == "ENDSEC" || type == "ENDBLK" || type == "EOF" || type == "SECTION" || type == "BLOCK";
}

// DXF keeps y ten codes above x: code 10 pairs with 20, and 11 with 21. A missing coordinate is 0.
CadPoint dxfPoint(DxfInput& input, const DxfRecord& record, int32_t code) {
    return {input.number(record, code, 0), input.number(record, code + 10, 0)};
}

// Group 420 holds the exact colour and wins over 62, where the writer puts only the nearest index
// beside it. Indexes outside 1..255, such as 0, 256 or the negative ones of layers switched off,
// become the contrast colour.
CadColour dxfColour(DxfInput& input, const DxfRecord& record) {
    if (record.find(420)) return CadColour::fromRgb(input.narrowed<uint32_t>(input.integer(record, 420, 0), record.line()));
    const int64_t index = input.integer(record, 62, CadColour::kContrastIndex);
    return CadColour::fromIndex(index >= 1 && index <= 255 ? static_cast<int32_t>(index) : CadColour::kContrastIndex);
}

// Layer, pen, weight and line type of every entity.
CadEntity dxfEntityBase(DxfInput& input, const DxfRecord& record) {
    CadEntity entity;
    if (record.find(8)) entity.layer = input.text(record, 8);
    entity.pen = dxfColour(input, record);
    const DxfGroup* lineType = record.find(6);
    entity.lineType = lineType ? CadLineTypeOfDxf(lineType->value) : CadLineType::ByLayer;
    // The writer leaves 370 out for a weight of 0 or less, so a missing group is taken as 0 before
    // the conversion.
    entity.lineWeight = PenWidthOfDxfLineWeight(
        input.narrowed<int32_t>(input.integer(record, 370, 0), record.line(), kDxfLineWeightByDefault, kDxfLineWeightMost));
    return entity;
}

// The vertices of a light polyline: each 10 starts one, 20 and 42 belong to
// the last started.
std::vector<CadVertex> dxfLightVertices(DxfInput& input, const DxfRecord& record) {
    std::vector<CadVertex> vertices;
    // The declared count only allows an early refusal. It may be missing or too low, so the
    // vertices really collected are counted again after the loop.
    if (input.integer(record, 90, 0) > kDxfMaxVertices) input.fail(QStringLiteral("too many vertices"), record.line());
    for (const DxfGroup& group : record.groups) {
        // Extended data starts at code 1000 and closes the entity, so no geometry follows it.
        if (group.code >= 1000 || input.failed()) break;
        // A new vertex starts with y and bulge 0, which stand if its 20 or 42 is missing. A 20 or
        // 42 before the first 10 is skipped, as there is no last vertex to change.
        if (group.code == 10) vertices.push_back({{input.number(group), 0}, 0});
        else if (vertices.empty()) continue;
        else if (group.code == 20) vertices.back().point.y = input.number(group);
        else if (group.code == 42) vertices.back().bulge = input.number(group);
    }
    if (vertices.size() > static_cast<size_t>(kDxfMaxVertices)) input.fail(QStringLiteral("too many vertices"), record.line());
    return vertices;
}

// The VERTEX records after a POLYLINE up to its SEQEND.
std::vector<CadVertex> dxfVertexSequence(DxfInput& input, size_t& at) {
    std::vector<CadVertex> vertices;
    const std::vector<DxfRecord>& records = input.records();
    for (; at < records.size() && records[at].type() == "VERTEX" && !input.failed(); ++at) {
        if (vertices.size() >= static_cast<size_t>(kDxfMaxVertices)) input.fail(QStringLiteral("too many vertices"), records[at].line());
        vertices.push_back({dxfPoint(input, records[at], 10), input.number(records[at], 42, 0)});
    }
    // On success the position moves past SEQEND, so the caller goes on with the next entity. Any
    // other record here, or the end of the list, is an error.
    if (at >= records.size() || records[at].type() != "SEQEND")
        input.fail(QStringLiteral("a polyline has no end of its vertices"), at < records.size() ? records[at].line() : 0);
    else ++at;
    return vertices;
}

// A polyline, or the rectangle or ellipse it was written for.
CadGeometry dxfPolylineGeometry(std::vector<CadVertex> vertices, bool closed, const DxfNote& note) {
    // The vertices come in the order of dxfRectangleVertices. From (1,1), (5,1), (5,3), (1,3) come
    // corner (1,1), side (4,0) and up (0,2). With another vertex count it stays a polyline.
    if (note.kind == static_cast<int32_t>(CadKind::Rectangle) && vertices.size() == 4) {
        const CadPoint c = vertices[0].point;
        return CadRectangle{c, {vertices[1].point.x - c.x, vertices[1].point.y - c.y},
                            {vertices[3].point.x - c.x, vertices[3].point.y - c.y}};
    }
    // The seven values stand in the order writeDxfEllipse gives them: centre x and y, both radii,
    // rotation, start and end angle. The approximating vertices are then dropped.
    if (note.kind == static_cast<int32_t>(CadKind::Ellipse) && note.values.size() == 7) {
        const std::vector<double>& v = note.values;
        return CadEllipse{{v[0], v[1]}, v[2], v[3], v[4], v[5], v[6]};
    }
    return CadPolyline{std::move(vertices), closed};
}

// The major axis is a vector from the centre, and code 40 is the ratio of minor to major. Axis
// (3,4) with ratio 0.5 gives radii 5 and 2.5 and a rotation of about 0.927 radians.
CadGeometry dxfEllipse(DxfInput& input, const DxfRecord& record) {
    const CadPoint axis = dxfPoint(input, record, 11);
    const double major = std::hypot(axis.x, axis.y);
    double start = input.number(record, 41, 0);
    double end = input.number(record, 42, 2 * std::numbers::pi);
    // The model marks a whole ellipse by equal angles, while DXF writes 0 to 2 pi. Without this
    // step a whole ellipse would count as an open arc when written again as a polyline.
    if (std::abs(start) < 1e-12 && std::abs(end - 2 * std::numbers::pi) < 1e-12) start = end = 0;
    return CadEllipse{dxfPoint(input, record, 10), major, major * input.number(record, 40, 1),
                      std::atan2(axis.y, axis.x), start, end};
}

CadGeometry dxfText(DxfInput& input, const DxfRecord& record) {
    CadText text;
    const int64_t horizontal = input.integer(record, 72, 0);
    const int64_t vertical = input.integer(record, 73, 0);
    // For justified text DXF places the text by the second point, 11. Point 10 serves for plain
    // left baseline text, or when 11 is missing.
    text.insertion = dxfPoint(input, record, (horizontal != 0 || vertical != 0) && record.find(11) ? 11 : 10);
    text.text = input.text(record, 1);
    text.style = input.text(record, 7);
    text.height = input.number(record, 40, 1);
    text.widthFactor = input.number(record, 41, 1);
    text.rotation = input.number(record, 50, 0) * kDxfRadians;
    text.horizontal = CadHorizontalOfDxf(horizontal);
    text.vertical = CadVerticalOfDxf(vertical);
    return text;
}

// The map of rotation and signed scales, about the insertion point.
CadGeometry dxfInsertion(DxfInput& input, const DxfRecord& record) {
    // QTransform applies the latest call first to a point, so a block point is scaled, then
    // rotated, then moved. Another order of calls would turn or scale the insertion point too.
    QTransform place;
    const CadPoint at = dxfPoint(input, record, 10);
    place.translate(at.x, at.y);
    place.rotateRadians(input.number(record, 50, 0) * kDxfRadians);
    place.scale(input.number(record, 41, 1), input.number(record, 42, 1));
    return CadInsertion{input.text(record, 2), place};
}

CadGeometry dxfImage(DxfInput& input, const DxfRecord& record) {
    const CadPoint u = dxfPoint(input, record, 11);
    const CadPoint v = dxfPoint(input, record, 12);
    const double w = input.number(record, 13, 1);
    const double h = input.number(record, 23, 1);
    return CadImage{input.text(record, 340), dxfPoint(input, record, 10), {u.x * w, u.y * w}, {v.x * h, v.y * h}};
}

// One record's entity, or none for kinds the model does not hold.
std::optional<CadGeometry> dxfGeometry(DxfInput& input, const DxfRecord& record, const DxfNote& note) {
    const std::string_view type = record.type();
    if (type == "LINE") return CadLine{dxfPoint(input, record, 10), dxfPoint(input, record, 11)};
    if (type == "CIRCLE") return CadCircle{dxfPoint(input, record, 10), input.number(record, 40, 0)};
    if (type == "ELLIPSE") return dxfEllipse(input, record);
    if (type == "TEXT") return dxfText(input, record);
    if (type == "INSERT") return dxfInsertion(input, record);
    if (type == "IMAGE") return dxfImage(input, record);
    if (type == "LWPOLYLINE")
        return dxfPolylineGeometry(dxfLightVertices(input, record), (input.integer(record, 70, 0) & 1) != 0, note);
    return std::nullopt;
}

// The fill colour a HATCH of ours gives the entity after it: the exact colour
// its note holds, else the hatch's own.
std::optional<uint32_t> dxfFillOfNext(DxfInput& input, const DxfRecord& record, const DxfNote& note) {
    // A hatch without our note falls through to dxfGeometry, which gives none for it, so it is
    // skipped.
    if (record.type() != "HATCH" || note.kind != kDxfKindFillOfNext) return std::nullopt;
    // The range is checked before the cast, since converting a negative or too large double to an
    // unsigned integer is undefined.
    if (note.values.size() == 1 && note.values[0] >= 0 && note.values[0] <= 0xFFFFFF)
        return static_cast<uint32_t>(note.values[0]);
    const CadColour colour = dxfColour(input, record);
    return colour.isTrueColour() ? colour.rgb : CadIndexRgb(colour.index);
}

} // namespace

void ReadDxfEntities(DxfInput& input, size_t& at, std::vector<CadEntity>& entities) {
    const std::vector<DxfRecord>& records = input.records();
    // The fill waits here from its hatch until an entity is stored. Skipped records leave it
    // waiting, and a second hatch of ours replaces it.
    CadFill fill;
    while (at < records.size() && !input.failed() && !dxfEntityListEnds(records[at].type())) {
        // The position moves on before the record is handled, so for a POLYLINE it already stands
        // on the first VERTEX.
        const DxfRecord& record = records[at++];
        const DxfNote note = ReadDxfNote(input, record);
        if (const std::optional<uint32_t> nextFill = dxfFillOfNext(input, record, note)) {
            fill = {true, *nextFill};
            continue;
        }
        std::optional<CadGeometry> geometry;
        // POLYLINE is handled apart from dxfGeometry because it takes further records and so must
        // move the position.
        if (record.type() == "POLYLINE") {
            const bool closed = (input.integer(record, 70, 0) & 1) != 0;
            geometry = dxfPolylineGeometry(dxfVertexSequence(input, at), closed, note);
        } else {
            geometry = dxfGeometry(input, record, note);
        }
        if (!geometry) continue;
        if (entities.size() >= static_cast<size_t>(kDxfMaxEntities))
            input.fail(QStringLiteral("too many entities"), record.line());
        CadEntity entity = dxfEntityBase(input, record);
        entity.geometry = std::move(*geometry);
        entity.marker = note.marker;
        entity.caption = note.caption;
        entity.fill = fill;
        // A fill belongs to one entity only; without the reset the following ones would be filled
        // as well.
        fill = {};
        entities.push_back(std::move(entity));
    }
}

} // namespace output
