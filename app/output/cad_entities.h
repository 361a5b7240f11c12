// The entities of the CAD drawing model: their kinds, their geometry in
// drawing units with y up, and the pen, fill and layer every one carries.
#pragma once

#include <QString>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace output {

struct CadPoint {
    double x = 0;
    double y = 0;
    bool operator==(const CadPoint&) const = default;
};

// An axis-aligned box (x1, y1) lower left to (x2, y2) upper right; empty
// until a point is added.
struct CadBox {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    bool empty = true;

    void add(CadPoint p);
    void merge(const CadBox& other);
    CadPoint centre() const { return {x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2}; }
};

// The entity kinds by the CAD control's numbers for them.
enum class CadKind : int32_t {
    Polyline = 2,
    Line = 3,
    Circle = 5,
    Text = 6,
    Ellipse = 8,
    Image = 9,
    Rectangle = 10,
    Insertion = 18,
};

// A colour index (7 contrasts with the background) or a true RGB colour.
struct CadColour {
    static constexpr int32_t kContrastIndex = 7;
    static constexpr int32_t kTrueColour = -1;

    int32_t index = kContrastIndex;
    uint32_t rgb = 0;  // 0xRRGGBB when index is kTrueColour

    static CadColour fromIndex(int32_t index) { return {index, 0}; }
    static CadColour fromRgb(uint32_t rgb) { return {kTrueColour, rgb & 0xFFFFFFu}; }
    bool isTrueColour() const { return index == kTrueColour; }
    bool operator==(const CadColour&) const = default;
};

// The line types the drawing uses, by the CAD control's codes.
enum class CadLineType : int32_t { ByLayer = -1, Solid = 0, Dotted = 2 };

// Text justification codes as the export passes them.
enum class CadHorizontal : int32_t { Left = 0, Right = 2, Centre = 6 };
enum class CadVertical : int32_t { Top = 0, Baseline = 8 };

struct CadLine {
    CadPoint start;
    CadPoint end;
};

// A bulge is the tangent of a quarter of the arc's angle from this vertex to
// the next; positive turns left (counter-clockwise, y up).
struct CadVertex {
    CadPoint point;
    double bulge = 0;
    bool operator==(const CadVertex&) const = default;
};

struct CadPolyline {
    std::vector<CadVertex> vertices;
    bool closed = false;
};

struct CadCircle {
    CadPoint centre;
    double radius = 0;
};

// Angles in radians, counted from the major axis; start == end draws the
// whole ellipse.
struct CadEllipse {
    CadPoint centre;
    double majorRadius = 0;
    double minorRadius = 0;
    double rotation = 0;
    double startAngle = 0;
    double endAngle = 0;
};

// A rectangle is a parallelogram after transforms: a corner and its two edge
// vectors (width along `side`, height along `up`).
struct CadRectangle {
    CadPoint corner;
    CadPoint side;
    CadPoint up;
};

// The height is the cap height; the drawn width is the width factor times the
// font's advance at that height (cad_text_measure.h).
struct CadText {
    CadPoint insertion;
    QString text;
    QString style;
    double height = 1;
    double widthFactor = 1;
    double rotation = 0;
    CadHorizontal horizontal = CadHorizontal::Left;
    CadVertical vertical = CadVertical::Baseline;
};

// An image of the document's image table placed as a parallelogram like the
// rectangle.
struct CadImage {
    QString imageName;
    CadPoint corner;
    CadPoint side;
    CadPoint up;
};

// A block insertion: a block point p lands at transform.map(p - base point).
struct CadInsertion {
    QString blockName;
    QTransform transform;
};

using CadGeometry =
    std::variant<CadPolyline, CadLine, CadCircle, CadText, CadEllipse, CadImage, CadRectangle, CadInsertion>;

struct CadFill {
    bool filled = false;
    uint32_t rgb = 0;
};

struct CadEntity {
    CadGeometry geometry;
    QString layer = QStringLiteral("0");
    CadColour pen;
    CadFill fill;
    double lineWeight = 0;
    CadLineType lineType = CadLineType::Solid;
    // The two text attributes kept as extended data: the picture marker and
    // its caption.
    QString marker;
    QString caption;

    CadKind kind() const;
};

// Moves, turns or maps an entity in place; arcs keep their sense under a
// mirroring map by flipping bulges and angles.
void TransformCadEntity(CadEntity& entity, const QTransform& map);
void MoveCadEntity(CadEntity& entity, CadPoint from, CadPoint to);
void RotateCadEntity(CadEntity& entity, CadPoint centre, double radians);

// The circular arc of a polyline segment with a bulge: counter-clockwise
// from startAngle by sweep radians (negative: clockwise); none when the
// segment is straight or has no length.
struct CadArc {
    CadPoint centre;
    double radius = 0;
    double startAngle = 0;
    double sweep = 0;
};
std::optional<CadArc> CadBulgeArc(CadPoint from, CadPoint to, double bulge);

// Points along an elliptic arc (a circle's when the radii agree) from start
// by a counter-clockwise sweep, at most a step of a 64th turn apart, both ends
// included; for the screen and for files that know no ellipse.
std::vector<CadPoint> CadEllipseArcPoints(const CadEllipse& ellipse, double start, double sweep);
// The whole drawn part of the ellipse (start == end: all of it).
std::vector<CadPoint> CadEllipsePoints(const CadEllipse& ellipse);
// The polyline's outline with its arcs as points.
std::vector<CadPoint> CadPolylinePoints(const CadPolyline& polyline);

// The map that turns by radians about a point (y up, counter-clockwise).
QTransform CadRotationAbout(CadPoint centre, double radians);

} // namespace output
