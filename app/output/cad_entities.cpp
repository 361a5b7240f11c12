// The entities of the CAD drawing model: their kinds and how each kind is
// moved, turned and mapped by an affine transform.

#include "app/output/cad_entities.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace output {

namespace {

// Maps entities through affine transforms and turns curves into points, without keeping any state.
// Moving and rotating only build a map and hand it to TransformCadEntity, which visits the
// geometry with CadGeometryMapper, where each kind has its own overload. CadBulgeArc turns a
// polyline segment into a circular arc, and CadEllipseArcPoints samples such arcs as well as
// ellipses for the two outline functions. CadBox gathers points and other boxes into one extent.
CadPoint cadMapPoint(const QTransform& map, CadPoint p) {
    CadPoint out;
    map.map(p.x, p.y, &out.x, &out.y);
    return out;
}

// The map's linear part applied to a vector.
CadPoint cadMapVector(const QTransform& map, CadPoint v) {
    // The translation is left out because edge vectors and directions must not shift with the
    // position.
    return {map.m11() * v.x + map.m21() * v.y, map.m12() * v.x + map.m22() * v.y};
}

double cadLength(CadPoint v) { return std::hypot(v.x, v.y); }

// Brings an angle into one turn from 0 upwards: -π/2 becomes 3π/2.
double cadWrapTurn(double angle) {
    const double turn = 2 * std::numbers::pi;
    const double wrapped = std::fmod(angle, turn);
    return wrapped < 0 ? wrapped + turn : wrapped;
}

// Holds the map by reference, so it must not outlive it. mirrors has to agree with the sign of the
// map's determinant, as TransformCadEntity sets it.
struct CadGeometryMapper {
    const QTransform& map;
    bool mirrors;

    void operator()(CadPolyline& g) const {
        for (CadVertex& v : g.vertices) {
            v.point = cadMapPoint(map, v.point);
            // Mirroring turns a left-hand arc into a right-hand one, which is the same bulge with
            // the other sign.
            if (mirrors) v.bulge = -v.bulge;
        }
    }
    void operator()(CadLine& g) const {
        g.start = cadMapPoint(map, g.start);
        g.end = cadMapPoint(map, g.end);
    }
    void operator()(CadCircle& g) const {
        g.centre = cadMapPoint(map, g.centre);
        // A circle stays a circle under every map, its radius scaled so that the area follows the
        // determinant: stretching by 2 and 8 gives a factor of 4.
        g.radius *= std::sqrt(std::abs(map.determinant()));
    }
    void operator()(CadEllipse& g) const {
        // The major axis is mapped as a vector and gives the new length and rotation; the minor
        // radius then follows from the area. With radii 4 and 2 and a stretch by 3 along the major
        // axis, the new major radius is 12 and the minor one 2 × 4 × 3 / 12 = 2.
        const CadPoint major = cadMapVector(map, {g.majorRadius * std::cos(g.rotation), g.majorRadius * std::sin(g.rotation)});
        const double newMajor = cadLength(major);
        // The area a × b scales by the determinant.
        if (newMajor > 0) g.minorRadius *= g.majorRadius * std::abs(map.determinant()) / newMajor;
        g.centre = cadMapPoint(map, g.centre);
        // Stored only now because the minor radius above needs the old major radius.
        g.majorRadius = newMajor;
        g.rotation = cadWrapTurn(std::atan2(major.y, major.x));
        // Mirroring reverses the sense, so start and end swap and change sign: 0 to π/2 becomes
        // 3π/2 to 0. Equal angles mean the whole ellipse and stay as they are.
        if (mirrors && g.startAngle != g.endAngle) {
            const double start = g.startAngle;
            g.startAngle = cadWrapTurn(-g.endAngle);
            g.endAngle = cadWrapTurn(-start);
        }
    }
    void operator()(CadText& g) const {
        // Unit vectors along the baseline and along the text's height show how the map stretches
        // each. Doubling only the width of an unturned text doubles the width factor; doubling
        // both directions doubles the height and leaves the factor alone.
        const CadPoint along = cadMapVector(map, {std::cos(g.rotation), std::sin(g.rotation)});
        const CadPoint across = cadMapVector(map, {-std::sin(g.rotation), std::cos(g.rotation)});
        const double alongLength = cadLength(along);
        const double acrossLength = cadLength(across);
        g.insertion = cadMapPoint(map, g.insertion);
        g.rotation = cadWrapTurn(std::atan2(along.y, along.x));
        if (acrossLength > 0) g.widthFactor *= alongLength / acrossLength;
        g.height *= acrossLength;
    }
    void operator()(CadImage& g) const { mapParallelogram(g.corner, g.side, g.up); }
    void operator()(CadRectangle& g) const { mapParallelogram(g.corner, g.side, g.up); }
    // The new map applies after the insertion's own; the block's entities are not touched.
    void operator()(CadInsertion& g) const { g.transform = g.transform * map; }

    void mapParallelogram(CadPoint& corner, CadPoint& side, CadPoint& up) const {
        corner = cadMapPoint(map, corner);
        side = cadMapVector(map, side);
        up = cadMapVector(map, up);
    }
};

} // namespace

void CadBox::add(CadPoint p) {
    // The first point sets both corners; otherwise the initial zeros would pull the origin into
    // the box.
    if (empty) {
        x1 = x2 = p.x;
        y1 = y2 = p.y;
        empty = false;
        return;
    }
    x1 = std::min(x1, p.x);
    y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x);
    y2 = std::max(y2, p.y);
}

void CadBox::merge(const CadBox& other) {
    // An empty box still holds zero coordinates, which must not count as points.
    if (other.empty) return;
    add(CadPoint{other.x1, other.y1});
    add(CadPoint{other.x2, other.y2});
}

CadKind CadEntity::kind() const {
    // The order must follow the alternatives of CadGeometry, since the variant's index picks the
    // entry: index 3 is CadText and gives Text.
    static constexpr CadKind kKinds[] = {CadKind::Polyline, CadKind::Line,  CadKind::Circle,    CadKind::Text,
                                         CadKind::Ellipse,  CadKind::Image, CadKind::Rectangle, CadKind::Insertion};
    return kKinds[geometry.index()];
}

void TransformCadEntity(CadEntity& entity, const QTransform& map) {
    // A negative determinant means that the map swaps left and right turns.
    std::visit(CadGeometryMapper{map, map.determinant() < 0}, entity.geometry);
}

void MoveCadEntity(CadEntity& entity, CadPoint from, CadPoint to) {
    TransformCadEntity(entity, QTransform::fromTranslate(to.x - from.x, to.y - from.y));
}

std::optional<CadArc> CadBulgeArc(CadPoint from, CadPoint to, double bulge) {
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    // The formulas below divide by the chord and by the bulge, so neither may be zero.
    if (bulge == 0 || !std::isfinite(bulge) || chord <= 0) return std::nullopt;
    const CadPoint along{(to.x - from.x) / chord, (to.y - from.y) / chord};
    // The centre lies left of the chord for a counter-clockwise arc.
    const double offset = chord / 2 * (1 - bulge * bulge) / (2 * bulge);
    // The offset from the chord's middle is signed and falls on the right when negative. From (0,
    // 0) to (2, 0) with bulge 0.5 it is 0.75, so the centre is (1, 0.75) and the radius 1.25.
    const CadPoint centre{(from.x + to.x) / 2 - along.y * offset, (from.y + to.y) / 2 + along.x * offset};
    return CadArc{centre, std::hypot(from.x - centre.x, from.y - centre.y),
                  std::atan2(from.y - centre.y, from.x - centre.x), 4 * std::atan(bulge)};
}

std::vector<CadPoint> CadEllipseArcPoints(const CadEllipse& e, double start, double sweep) {
    // A quarter turn takes 16 steps and gives 17 points. At least one step is kept so that a zero
    // sweep does not divide by zero, and the absolute value lets clockwise sweeps through.
    const int steps = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / (2 * std::numbers::pi) * 64)), 1, 64);
    const double c = std::cos(e.rotation);
    const double s = std::sin(e.rotation);
    std::vector<CadPoint> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = start + sweep * i / steps;
        points.push_back({e.centre.x + e.majorRadius * std::cos(t) * c - e.minorRadius * std::sin(t) * s,
                          e.centre.y + e.majorRadius * std::cos(t) * s + e.minorRadius * std::sin(t) * c});
    }
    return points;
}

std::vector<CadPoint> CadEllipsePoints(const CadEllipse& e) {
    const double turn = 2 * std::numbers::pi;
    // Equal angles are tested first because wrapping their difference would give an empty sweep.
    const double sweep = e.startAngle == e.endAngle ? turn : cadWrapTurn(e.endAngle - e.startAngle);
    return CadEllipseArcPoints(e, e.startAngle, sweep);
}

std::vector<CadPoint> CadPolylinePoints(const CadPolyline& polyline) {
    const size_t count = polyline.vertices.size();
    std::vector<CadPoint> points;
    for (size_t i = 0; i < count; ++i) {
        points.push_back(polyline.vertices[i].point);
        if (i + 1 == count && !polyline.closed) break;
        const CadVertex& next = polyline.vertices[(i + 1) % count];
        const std::optional<CadArc> arc = CadBulgeArc(polyline.vertices[i].point, next.point, polyline.vertices[i].bulge);
        if (!arc) continue;
        const std::vector<CadPoint> along =
            CadEllipseArcPoints({arc->centre, arc->radius, arc->radius, 0, 0, 0}, arc->startAngle, arc->sweep);
        // Both ends of the arc are left out since the vertices themselves are added by the loop.
        // There are at least two points, so the range is valid; an arc of one step adds nothing.
        points.insert(points.end(), along.begin() + 1, along.end() - 1);
    }
    // The outline of a closed polyline ends on its first point again, so callers can draw it as an
    // open run.
    if (polyline.closed && count > 0) points.push_back(polyline.vertices.front().point);
    return points;
}

QTransform CadRotationAbout(CadPoint centre, double radians) {
    QTransform map;
    // Each call goes in front of the earlier ones, so a point meets them from the last to the
    // first: centre to origin, turn, back. About (1, 0) by π/2, the point (2, 0) lands at (1, 1).
    map.translate(centre.x, centre.y);
    map.rotateRadians(radians);
    map.translate(-centre.x, -centre.y);
    return map;
}

void RotateCadEntity(CadEntity& entity, CadPoint centre, double radians) {
    TransformCadEntity(entity, CadRotationAbout(centre, radians));
}

} // namespace output
