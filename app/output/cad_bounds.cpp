// The bounding boxes of the CAD drawing's entities: arcs by their extreme
// points, texts by the shared text measure, insertions through their block.

#include "app/output/cad_document.h"
#include "app/output/cad_text_measure.h"

#include <cmath>
#include <numbers>

namespace output {

namespace {

// Works out axis-aligned boxes by feeding points into a CadBox, afresh from the document's current
// entities, styles and blocks on every call. entityBox chooses by the geometry kind: curves give
// their end points plus the extremes they pass, and texts go through textBox. Insertions go
// through insertionBox, which calls entityBox again for the mapped contents of the block. extents
// merges the boxes of the whole entity list. A missing block leaves its box empty, and merging an
// empty box changes nothing.
constexpr double kCadTurn = 2 * std::numbers::pi;

// Whether the parameter t lies on the counter-clockwise sweep from start.
bool cadOnSweep(double t, double start, double sweep) {
    // The inner fmod keeps the sign of its input, so a turn is added and wrapped again to land in
    // [0, turn). With start 0, t = -π/2 becomes 3π/2 and so lies outside a sweep of π.
    const double into = std::fmod(std::fmod(t - start, kCadTurn) + kCadTurn, kCadTurn);
    // The tolerance keeps an extreme that falls on the arc's end from being lost to rounding.
    return into <= sweep + 1e-12;
}

// An elliptic arc (a circle when both radii agree) from start by a
// counter-clockwise sweep: its end points and the extremes it passes.
void addCadEllipseArc(CadBox& box, const CadEllipse& e, double start, double sweep) {
    const double c = std::cos(e.rotation);
    const double s = std::sin(e.rotation);
    const auto at = [&e, c, s](double t) {
        return CadPoint{e.centre.x + e.majorRadius * std::cos(t) * c - e.minorRadius * std::sin(t) * s,
                        e.centre.y + e.majorRadius * std::cos(t) * s + e.minorRadius * std::sin(t) * c};
    };
    box.add(at(start));
    box.add(at(start + sweep));
    // The extremes are where the derivative of x or y by t is zero; the second one of each pair
    // lies half a turn further on. For an unturned circle they come out at 0 and π for x, π/2 and
    // 3π/2 for y.
    const double xExtreme = std::atan2(-e.minorRadius * s, e.majorRadius * c);
    const double yExtreme = std::atan2(e.minorRadius * c, e.majorRadius * s);
    for (const double t : {xExtreme, xExtreme + std::numbers::pi, yExtreme, yExtreme + std::numbers::pi})
        if (cadOnSweep(t, start, sweep)) box.add(at(t));
}

// The edge vectors may point any way after a turn or a mirroring, so all four corners are added
// and the box sorts out which is lowest.
void addCadParallelogram(CadBox& box, CadPoint corner, CadPoint side, CadPoint up) {
    box.add(corner);
    box.add({corner.x + side.x, corner.y + side.y});
    box.add({corner.x + up.x, corner.y + up.y});
    box.add({corner.x + side.x + up.x, corner.y + side.y + up.y});
}

void addCadPolyline(CadBox& box, const CadPolyline& line) {
    const size_t count = line.vertices.size();
    for (size_t i = 0; i < count; ++i) {
        box.add(line.vertices[i].point);
        // An open polyline has no segment after its last vertex, so that vertex's bulge is not
        // used. In a closed one the modulo below leads the last segment back to vertex 0.
        if (i + 1 == count && !line.closed) break;
        const CadVertex& next = line.vertices[(i + 1) % count];
        const std::optional<CadArc> arc = CadBulgeArc(line.vertices[i].point, next.point, line.vertices[i].bulge);
        if (!arc) continue;
        const CadEllipse circle{arc->centre, arc->radius, arc->radius, 0, 0, 0};
        // addCadEllipseArc takes counter-clockwise sweeps only, so a clockwise arc is walked from
        // its other end: start 0 with sweep -π/2 becomes start -π/2 with sweep π/2.
        if (arc->sweep >= 0) addCadEllipseArc(box, circle, arc->startAngle, arc->sweep);
        else addCadEllipseArc(box, circle, arc->startAngle + arc->sweep, -arc->sweep);
    }
}

} // namespace

// The box follows the bare geometry; the line weight does not widen it.
CadBox CadDocument::entityBox(const CadEntity& entity) const {
    CadBox box;
    if (const auto* g = std::get_if<CadLine>(&entity.geometry)) {
        box.add(g->start);
        box.add(g->end);
    } else if (const auto* polyline = std::get_if<CadPolyline>(&entity.geometry)) {
        addCadPolyline(box, *polyline);
    } else if (const auto* circle = std::get_if<CadCircle>(&entity.geometry)) {
        box.add({circle->centre.x - circle->radius, circle->centre.y - circle->radius});
        box.add({circle->centre.x + circle->radius, circle->centre.y + circle->radius});
    } else if (const auto* ellipse = std::get_if<CadEllipse>(&entity.geometry)) {
        // Equal angles mean the whole ellipse and must be caught first, as wrapping would turn
        // them into a sweep of 0. Otherwise an arc across the zero angle is wrapped: from 3π/2 to
        // π/2 gives -π, then π.
        const double sweep = ellipse->startAngle == ellipse->endAngle
                                 ? kCadTurn
                                 : std::fmod(std::fmod(ellipse->endAngle - ellipse->startAngle, kCadTurn) + kCadTurn, kCadTurn);
        addCadEllipseArc(box, *ellipse, ellipse->startAngle, sweep);
    } else if (const auto* rectangle = std::get_if<CadRectangle>(&entity.geometry)) {
        addCadParallelogram(box, rectangle->corner, rectangle->side, rectangle->up);
    } else if (const auto* image = std::get_if<CadImage>(&entity.geometry)) {
        addCadParallelogram(box, image->corner, image->side, image->up);
    } else if (const auto* text = std::get_if<CadText>(&entity.geometry)) {
        box = textBox(*text);
    } else if (const auto* insertion = std::get_if<CadInsertion>(&entity.geometry)) {
        box = insertionBox(*insertion);
    }
    return box;
}

CadBox CadDocument::textBox(const CadText& text) const {
    const CadTextStyle* style = findTextStyle(text.style);
    const CadTextExtent extent = MeasureCadText(style ? style->fontName : QString(), style ? style->flags : 0,
                                                text.text, text.height, text.widthFactor);
    // The box is first laid out unturned with the insertion point as origin. The justification
    // uses the advance width, while the sides of the box use the inked part.
    const double left = CadTextLeft(text.horizontal, extent.width);
    const double baseline = CadTextBaseline(text.vertical, text.height);
    const double bottom = baseline - extent.descent;
    const double top = baseline + extent.ascent;
    QTransform place;
    // QTransform puts each further call in front of the earlier ones, so a corner is turned about
    // the origin first and then moved to the insertion point.
    place.translate(text.insertion.x, text.insertion.y);
    place.rotateRadians(text.rotation);
    CadBox box;
    const double start = left + extent.inkLeft;
    const double end = left + extent.inkRight;
    for (const CadPoint corner : {CadPoint{start, bottom}, CadPoint{end, bottom}, CadPoint{start, top},
                                  CadPoint{end, top}}) {
        CadPoint placed;
        place.map(corner.x, corner.y, &placed.x, &placed.y);
        box.add(placed);
    }
    return box;
}

// The block's entities mapped into place one by one, so a turned insertion
// gets the box of its turned contents rather than a turned box.
CadBox CadDocument::insertionBox(const CadInsertion& insertion, int32_t depth) const {
    CadBox box;
    const CadBlock* block = findBlock(insertion.blockName);
    // Depths 0 to 16 are looked into and depth 17 gives an empty box, which ends a block that
    // inserts itself.
    if (!block || depth > kCadMaxNesting) return box;
    const QTransform place = CadBlockPlacement(*block, insertion.transform);
    // The loop takes copies because the mapping changes entities in place, and the block's own
    // must stay as they are.
    for (CadEntity entity : block->entities) {
        if (const auto* inner = std::get_if<CadInsertion>(&entity.geometry)) {
            CadInsertion nested = *inner;
            // The inner insertion's map applies first, then that of the outer block. The recursion
            // is called directly because going through entityBox would start again at depth 0 and
            // defeat the nesting limit.
            nested.transform = nested.transform * place;
            box.merge(insertionBox(nested, depth + 1));
            continue;
        }
        TransformCadEntity(entity, place);
        box.merge(entityBox(entity));
    }
    return box;
}

// Entities on hidden layers count too; an empty list gives an empty box.
CadBox CadDocument::extents() const {
    CadBox box;
    for (const CadEntity& entity : m_entities) box.merge(entityBox(entity));
    return box;
}

} // namespace output
