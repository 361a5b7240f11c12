// The rasteriser: coverage of lines, wide strokes, round boxes, arcs and
// flood fills, and the painting of covered pixels.

#include "platform/gdi/raster.h"

#include "platform/gdi/objects.h"
#include "platform/gdi/surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace platform::gdi::raster {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Pixels are sampled a little below and right of their centres, so that a
// wide stroke of even width covers exactly that many rows or columns.
constexpr double kSampleOffset = 1.0 / 64.0;

// Slack for pixel centres that lie exactly on a curve.
constexpr double kOnCurve = 1e-9;

double wrapAngle(double angle) {
    const double wrapped = std::fmod(angle, kTwoPi);
    return wrapped < 0 ? wrapped + kTwoPi : wrapped;
}

// A double limited to the range just around an area, so it converts safely.
int64_t toColumn(double x, const Rect& area) {
    return static_cast<int64_t>(std::clamp(x, static_cast<double>(area.left) - 1, static_cast<double>(area.right)));
}

int64_t toRow(double y, const Rect& area) {
    return static_cast<int64_t>(std::clamp(y, static_cast<double>(area.top) - 1, static_cast<double>(area.bottom)));
}

// The real x values of row y within a disk-swept segment (a capsule).
struct Interval {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool isEmpty() const { return low > high; }
    void unite(const Interval& other) {
        if (other.isEmpty()) return;
        low = std::min(low, other.low);
        high = std::max(high, other.high);
    }
};

// The x values for which low <= slope * x + offset <= high.
Interval solveLinear(double slope, double offset, double low, double high) {
    constexpr double kAll = std::numeric_limits<double>::infinity();
    if (slope == 0) return offset >= low && offset <= high ? Interval{-kAll, kAll} : Interval{};
    const double a = (low - offset) / slope;
    const double b = (high - offset) / slope;
    return {std::min(a, b), std::max(a, b)};
}

Interval diskRow(QPointF centre, double radius, double y) {
    const double dy = y - centre.y();
    if (std::abs(dy) > radius) return {};
    const double half = std::sqrt(radius * radius - dy * dy);
    return {centre.x() - half, centre.x() + half};
}

Interval capsuleRow(QPointF a, QPointF b, double radius, double y) {
    Interval row = diskRow(a, radius, y);
    row.unite(diskRow(b, radius, y));
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0) return row;
    // Points whose projection falls on the segment and that lie within the
    // radius of its line.
    const double rise = y - a.y();
    const Interval along = solveLinear(dx, -a.x() * dx + rise * dy, 0, lengthSquared);
    const double reach = radius * std::sqrt(lengthSquared);
    const Interval across = solveLinear(dy, -a.x() * dy - rise * dx, -reach, reach);
    const Interval band{std::max(along.low, across.low), std::min(along.high, across.high)};
    row.unite(band);
    return row;
}

void strokeCapsule(Coverage& coverage, QPointF a, QPointF b, double radius) {
    const Rect& area = coverage.area();
    const int64_t first = std::max<int64_t>(area.top, toRow(std::floor(std::min(a.y(), b.y()) - radius), area));
    const int64_t last = std::min<int64_t>(area.bottom - 1, toRow(std::ceil(std::max(a.y(), b.y()) + radius), area));
    for (int64_t y = first; y <= last; ++y) {
        const Interval row = capsuleRow(a, b, radius, static_cast<double>(y) + kSampleOffset);
        if (row.isEmpty()) continue;
        coverage.markSpan(y, toColumn(std::ceil(row.low - kSampleOffset), area),
                          toColumn(std::floor(row.high - kSampleOffset), area), Ink::Pen);
    }
}

// Limits the steps i of a line so that origin + direction * i stays in [low, high].
void limitSteps(int64_t origin, int64_t direction, int64_t low, int64_t high, int64_t& first, int64_t& last) {
    const int64_t from = direction > 0 ? low - origin : origin - high;
    const int64_t to = direction > 0 ? high - origin : origin - low;
    first = std::max(first, from);
    last = std::min(last, to);
}

// A patterned outline: the pixels ordered by their angle around a centre,
// each taking the pattern's ink of its place in that order.
struct AnglePixel {
    double angle;
    int64_t x;
    int64_t y;
};

void markInAngleOrder(Coverage& coverage, std::vector<AnglePixel>& pixels, const PenPattern& pattern) {
    std::sort(pixels.begin(), pixels.end(), [](const AnglePixel& a, const AnglePixel& b) {
        return a.angle != b.angle ? a.angle < b.angle : (a.y != b.y ? a.y < b.y : a.x < b.x);
    });
    PenPattern::Steps steps = pattern.stepsFrom(0);
    for (const AnglePixel& pixel : pixels) coverage.mark(pixel.x, pixel.y, steps.next());
}

// The pixels of one row of a round box: x0..x1, of which innerFirst..
// innerLast (none when first > last) have box pixels on all four sides.
struct BoxRow {
    int64_t x0;
    int64_t x1;
    int64_t innerFirst;
    int64_t innerLast;
    bool hasInner() const { return innerFirst <= innerLast; }
};

// The rows of a round box from `first` to `last`, each found once.
class BoxRows {
public:
    BoxRows(const RoundBox& shape, int64_t first, int64_t last) : m_first(first) {
        if (last < first) return;
        m_rows.reserve(static_cast<size_t>(last - first + 1));
        auto above = shape.row(first - 1);
        auto here = shape.row(first);
        for (int64_t y = first; y <= last; ++y) {
            const auto below = shape.row(y + 1);
            m_rows.push_back({here.first, here.second, std::max({here.first + 1, above.first, below.first}),
                              std::min({here.second - 1, above.second, below.second})});
            above = here;
            here = below;
        }
    }

    // The rows of the box within the rows of an area.
    static BoxRows within(const RoundBox& shape, const Rect& area) {
        return {shape, std::max(area.top, shape.bounds().top),
                std::min<int64_t>(area.bottom, shape.bounds().bottom) - 1};
    }

    int64_t first() const { return m_first; }
    int64_t last() const { return m_first + static_cast<int64_t>(m_rows.size()) - 1; }
    const BoxRow& operator[](int64_t y) const { return m_rows[static_cast<size_t>(y - m_first)]; }

private:
    int64_t m_first;
    std::vector<BoxRow> m_rows;
};

// Calls visit(x0, x1, y, outlineOnly) for the pixel runs of a round box
// within the rows of the area: the runs of outline pixels and the run of
// inner pixels.
template <class Visit>
void forEachRun(const BoxRows& rows, const Rect& area, Visit visit) {
    const int64_t first = std::max<int64_t>(area.top, rows.first());
    const int64_t last = std::min<int64_t>(int64_t{area.bottom} - 1, rows.last());
    for (int64_t y = first; y <= last; ++y) {
        const BoxRow& row = rows[y];
        if (!row.hasInner()) {
            visit(row.x0, row.x1, y, true);
            continue;
        }
        visit(row.x0, row.innerFirst - 1, y, true);
        visit(row.innerFirst, row.innerLast, y, false);
        visit(row.innerLast + 1, row.x1, y, true);
    }
}

// An outline pixel of a round box with its offset from the box's centre,
// doubled so that it is whole: to the right and upwards.
struct OutlinePixel {
    int64_t x;
    int64_t y;
    int64_t right;
    int64_t up;
};

// Orders outline pixels by the angle of their offset scaled to the box,
// atan2(up / half height, right / half width), ties by row, then column --
// without computing the angle: the half of the turn decides first (atan2
// gives -pi left of the centre on its row, -0 right of it), then within a
// half the sign of the cross product. Only where two directions are too
// close for the computed angles to be told apart that way are the angles
// themselves compared, as the order was always defined by them.
class AngleOrder {
public:
    explicit AngleOrder(const RoundBox& shape)
        : m_centre(shape.centre()),
          m_halfWidth(std::max(0.5, (static_cast<double>(shape.bounds().right) - shape.bounds().left) / 2.0)),
          m_halfHeight(std::max(0.5, (static_cast<double>(shape.bounds().bottom) - shape.bounds().top) / 2.0)) {
        // Offsets are at most the box's size L, so directions of a whole
        // cross product differ by a sine of at least (short / long half) /
        // 2 L^2: in a box of ordinary size any cross product but 0 is clear.
        const double size = 2.0 * std::max(m_halfWidth, m_halfHeight);
        const double aspect = std::min(m_halfWidth, m_halfHeight) / std::max(m_halfWidth, m_halfHeight);
        m_everyCrossClear = aspect / (2.0 * size * size) > kClearSine;
    }

    bool operator()(const OutlinePixel& a, const OutlinePixel& b) const {
        const int halfA = half(a);
        const int halfB = half(b);
        if (halfA != halfB) return halfA < halfB;
        if (halfA == kBelow || halfA == kAbove) {
            const __int128 cross = __int128{a.right} * b.up - __int128{a.up} * b.right;
            if (cross != 0 && (m_everyCrossClear || clearlyApart(a, b, cross))) return cross > 0;
            const double angleA = angle(a);
            const double angleB = angle(b);
            if (angleA != angleB) return angleA < angleB;
        }
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }

private:
    static constexpr int kLeftOnCentreRow = 0;  // atan2 gives -pi
    static constexpr int kBelow = 1;            // -pi < angle < 0
    static constexpr int kRightOnCentreRow = 2;  // -0, also the centre itself
    static constexpr int kAbove = 3;             // 0 < angle < pi
    // Far above the rounding of computed angles, a few units of 1e-16.
    static constexpr double kClearSine = 1e-12;

    static int half(const OutlinePixel& pixel) {
        if (pixel.up == 0) return pixel.right < 0 ? kLeftOnCentreRow : kRightOnCentreRow;
        return pixel.up < 0 ? kBelow : kAbove;
    }

    double angle(const OutlinePixel& pixel) const {
        return std::atan2(-(static_cast<double>(pixel.y) - m_centre.y()) / m_halfHeight,
                          (static_cast<double>(pixel.x) - m_centre.x()) / m_halfWidth);
    }

    // Whether the scaled directions differ by far more than the rounding of
    // computed angles.
    bool clearlyApart(const OutlinePixel& a, const OutlinePixel& b, __int128 cross) const {
        const auto squaredLength = [&](const OutlinePixel& pixel) {
            const double right = static_cast<double>(pixel.right) * m_halfHeight;
            const double up = static_cast<double>(pixel.up) * m_halfWidth;
            return right * right + up * up;
        };
        const double scaledCross = static_cast<double>(cross) * m_halfWidth * m_halfHeight;
        return scaledCross * scaledCross > kClearSine * kClearSine * squaredLength(a) * squaredLength(b);
    }

    QPointF m_centre;
    double m_halfWidth;
    double m_halfHeight;
    bool m_everyCrossClear;
};

// The outline pixels of a round box in the order of AngleOrder: the walk
// goes quadrant by quadrant in rows and columns so that the angle mostly
// rises already, and the insertion sort only mends the few steps where two
// rows of a curve interleave.
// `rows` holds all rows of the box.
std::vector<OutlinePixel> outlineInAngleOrder(const RoundBox& shape, const BoxRows& rows) {
    const Rect& box = shape.bounds();
    const int64_t centreX2 = int64_t{box.left} + box.right - 1;
    const int64_t centreY2 = int64_t{box.top} + box.bottom - 1;
    std::vector<OutlinePixel> pixels;
    // An outline has about as many pixels as the box's perimeter.
    pixels.reserve(static_cast<size_t>(2 * (int64_t{box.right} - box.left + box.bottom - box.top) + 4));
    // Appends the outline pixels of row y whose doubled offset to the right
    // passes `keep`, from the left or from the right.
    const auto appendRow = [&](int64_t y, bool fromLeft, auto keep) {
        const BoxRow& row = rows[y];
        const auto appendRun = [&](int64_t x0, int64_t x1) {
            for (int64_t i = 0; i <= x1 - x0; ++i) {
                const int64_t x = fromLeft ? x0 + i : x1 - i;
                const int64_t right = 2 * x - centreX2;
                if (keep(right)) pixels.push_back({x, y, right, centreY2 - 2 * y});
            }
        };
        if (!row.hasInner()) {
            appendRun(row.x0, row.x1);
        } else if (fromLeft) {
            appendRun(row.x0, row.innerFirst - 1);
            appendRun(row.innerLast + 1, row.x1);
        } else {
            appendRun(row.innerLast + 1, row.x1);
            appendRun(row.x0, row.innerFirst - 1);
        }
    };
    const auto left = [](int64_t right) { return right < 0; };
    const auto leftOrMiddle = [](int64_t right) { return right <= 0; };
    const auto rightOrMiddle = [](int64_t right) { return right >= 0; };
    const auto rightOnly = [](int64_t right) { return right > 0; };
    const bool hasCentreRow = centreY2 % 2 == 0;
    const int64_t centreRow = centreY2 / 2;
    // The rows above the centre are top..lastAbove, those below firstBelow..bottom - 1.
    const int64_t lastAbove = (centreY2 - 1) / 2;
    const int64_t firstBelow = centreY2 / 2 + 1;
    if (hasCentreRow) appendRow(centreRow, true, left);
    for (int64_t y = firstBelow; y < box.bottom; ++y) appendRow(y, true, leftOrMiddle);
    for (int64_t y = int64_t{box.bottom} - 1; y >= firstBelow; --y) appendRow(y, true, rightOnly);
    if (hasCentreRow) appendRow(centreRow, true, rightOrMiddle);
    for (int64_t y = lastAbove; y >= box.top; --y) appendRow(y, false, rightOrMiddle);
    for (int64_t y = box.top; y <= lastAbove; ++y) appendRow(y, false, left);
    const AngleOrder before(shape);
    for (size_t i = 1; i < pixels.size(); ++i) {
        const OutlinePixel pixel = pixels[i];
        size_t at = i;
        for (; at > 0 && before(pixel, pixels[at - 1]); --at) pixels[at] = pixels[at - 1];
        pixels[at] = pixel;
    }
    return pixels;
}

// The ink array of the last coverage, kept for the next one on this thread.
thread_local std::vector<Ink> t_spareInks;

// The all-clear reached marks and the empty work list of the last flood fill
// on this thread.
struct FloodScratch {
    std::vector<uint8_t> marks;
    std::vector<Point> work;
};
thread_local FloodScratch t_spareFlood;

} // namespace

Coverage::Coverage(const Rect& area, Point brushOrigin)
    : m_area(area.isEmpty() ? Rect{} : area), m_brushOrigin(brushOrigin), m_inks(std::move(t_spareInks)) {
    m_inks.assign(width() * static_cast<size_t>(m_area.bottom - m_area.top), Ink::None);
}

Coverage::~Coverage() {
    if (m_inks.capacity() > t_spareInks.capacity()) t_spareInks = std::move(m_inks);
}

template <class InkAt>
void Coverage::markClipped(int64_t y, int64_t x0, int64_t x1, InkAt inkAt) {
    if (y < m_area.top || y >= m_area.bottom) return;
    const int64_t first = std::max<int64_t>(x0, m_area.left);
    const int64_t last = std::min<int64_t>(x1, m_area.right - 1);
    Ink* inks = row(static_cast<int32_t>(y)) - m_area.left;
    for (int64_t x = first; x <= last; ++x) inks[x] = std::max(inks[x], inkAt(x));
}

void Coverage::markSpan(int64_t y, int64_t x0, int64_t x1, Ink ink) {
    markClipped(y, x0, x1, [ink](int64_t) { return ink; });
}

namespace {

// The ink of each pixel of a hatched row, the hatch anchored at the origin.
auto hatchInks(int64_t y, Point origin, bool opaque) {
    const Ink gap = opaque ? Ink::BrushBackground : Ink::None;
    const auto hatchY = static_cast<int32_t>(y) - origin.y;
    return [=](int64_t x) { return Brush::isHatchPixel(static_cast<int32_t>(x) - origin.x, hatchY) ? Ink::Brush : gap; };
}

} // namespace

void Coverage::fillSpan(int64_t y, int64_t x0, int64_t x1, const Brush& brush, bool opaque) {
    if (brush.fill == Brush::Fill::Hollow) return;
    if (brush.fill == Brush::Fill::Solid) {
        markSpan(y, x0, x1, Ink::Brush);
        return;
    }
    markClipped(y, x0, x1, hatchInks(y, m_brushOrigin, opaque));
}

namespace {

// The end of the run of one ink that starts at inks[i]: eight inks at a time
// while all eight match, as an outline leaves long runs without ink.
int32_t runEnd(const Ink* inks, int32_t i, int32_t width) {
    const Ink ink = inks[i];
    const uint64_t eightOfInk = 0x0101010101010101ull * static_cast<uint8_t>(ink);
    int32_t end = i + 1;
    for (uint64_t eight = 0; end + 8 <= width; end += 8) {
        std::memcpy(&eight, inks + end, sizeof eight);
        if (eight != eightOfInk) break;
    }
    while (end < width && inks[end] == ink) ++end;
    return end;
}

} // namespace

namespace {

// Writes inks into rows of an image: the ink's colour, or the pixels
// inverted for R2_NOT; no ink leaves them.
class InkWriter {
public:
    InkWriter(QImage& image, const Colours& colours, int32_t rasterOp)
        : m_bits(image.bits()),  // detaches once, not once per row
          m_bytesPerLine(image.bytesPerLine()),
          m_byInk{0, colours.background, colours.brush, colours.background, colours.pen},
          m_invert(rasterOp == R2_NOT) {}

    QRgb* line(int64_t y) const { return reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine); }

    // Pixels first..end-1 of a line; none when end <= first.
    void write(QRgb* line, int64_t first, int64_t end, Ink ink) const {
        if (ink == Ink::None || end <= first) return;
        if (m_invert) {
            for (int64_t x = first; x < end; ++x) line[x] = ~line[x] | 0xFF000000u;
        } else {
            std::fill(line + first, line + end, m_byInk[static_cast<size_t>(ink)]);
        }
    }

private:
    uchar* m_bits;
    qsizetype m_bytesPerLine;
    QRgb m_byInk[5];
    bool m_invert;
};

// Paints straight into an image within an area, for primitives that cover
// each pixel once: the same calls as on a Coverage, without its ink array.
class ImagePainter {
public:
    ImagePainter(QImage& image, const Rect& area, Point brushOrigin, const Colours& colours, int32_t rasterOp)
        : m_writer(image, colours, rasterOp), m_area(area), m_brushOrigin(brushOrigin) {}

    const Rect& area() const { return m_area; }
    void mark(int64_t x, int64_t y, Ink ink) {
        if (x >= m_area.left && x < m_area.right && y >= m_area.top && y < m_area.bottom) {
            m_writer.write(m_writer.line(y), x, x + 1, ink);
        }
    }
    void markSpan(int64_t y, int64_t x0, int64_t x1, Ink ink) {
        if (y < m_area.top || y >= m_area.bottom) return;
        m_writer.write(m_writer.line(y), std::max<int64_t>(x0, m_area.left), std::min<int64_t>(x1 + 1, m_area.right), ink);
    }
    void fillSpan(int64_t y, int64_t x0, int64_t x1, const Brush& brush, bool opaque) {
        if (brush.fill == Brush::Fill::Hollow) return;
        if (brush.fill == Brush::Fill::Solid) {
            markSpan(y, x0, x1, Ink::Brush);
            return;
        }
        if (y < m_area.top || y >= m_area.bottom) return;
        const auto inkAt = hatchInks(y, m_brushOrigin, opaque);
        QRgb* line = m_writer.line(y);
        for (int64_t x = std::max<int64_t>(x0, m_area.left); x <= std::min<int64_t>(x1, m_area.right - 1); ++x) {
            m_writer.write(line, x, x + 1, inkAt(x));
        }
    }

private:
    InkWriter m_writer;
    Rect m_area;
    Point m_brushOrigin;
};

} // namespace

void paint(QImage& image, const Coverage& coverage, const Colours& colours, int32_t rasterOp) {
    const Rect& area = coverage.area();
    if (area.isEmpty()) return;
    const int32_t width = area.right - area.left;
    const InkWriter writer(image, colours, rasterOp);
    for (int32_t y = area.top; y < area.bottom; ++y) {
        QRgb* line = writer.line(y) + area.left;
        const Ink* inks = coverage.row(y);
        // Run by run of one ink: a filled box is a few runs per row.
        for (int32_t i = 0; i < width;) {
            const int32_t end = runEnd(inks, i, width);
            writer.write(line, i, end, inks[i]);
            i = end;
        }
    }
}

namespace {

// The pattern of a solid pen, shared by all: every step draws. Most lines
// are solid, and a pattern made for each would cost an allocation.
const std::vector<Ink>& solidInks() {
    static const std::vector<Ink> inks{Ink::Pen};
    return inks;
}

} // namespace

PenPattern::PenPattern(const Pen& pen, bool opaque) {
    const std::vector<int> runs = pen.patternRuns();
    const Ink gap = opaque ? Ink::PenBackground : Ink::None;
    for (size_t run = 0; run < runs.size(); ++run) {
        m_inks.insert(m_inks.end(), static_cast<size_t>(runs[run]), run % 2 == 0 ? Ink::Pen : gap);
    }
}

const std::vector<Ink>& PenPattern::inks() const { return m_inks.empty() ? solidInks() : m_inks; }

bool PenPattern::isSolid() const {
    return std::all_of(inks().begin(), inks().end(), [](Ink ink) { return ink == Ink::Pen; });
}

PenPattern::Steps PenPattern::stepsFrom(int64_t step) const {
    const auto length = static_cast<int64_t>(inks().size());
    return Steps(inks(), static_cast<size_t>(((step % length) + length) % length));
}

namespace {

// Steps first..last of a solid line along an axis from a: a span of one row,
// or one pixel per row, without stepping a pattern or a minor coordinate.
template <class Target>
void strokeSolidAxisLine(Target& target, Point a, int64_t direction, bool alongX, int64_t first, int64_t last) {
    if (first > last) return;
    const int64_t from = (alongX ? a.x : a.y) + direction * first;
    const int64_t to = (alongX ? a.x : a.y) + direction * last;
    if (alongX) {
        target.markSpan(a.y, std::min(from, to), std::max(from, to), Ink::Pen);
        return;
    }
    for (int64_t y = std::min(from, to); y <= std::max(from, to); ++y) target.mark(a.x, y, Ink::Pen);
}

// A one-pixel line on a coverage or straight into an image (see strokeThinLine).
template <class Target>
void strokeThinLineOn(Target& target, Point a, Point b, const PenPattern& pattern, int64_t& step) {
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t dy = int64_t{b.y} - a.y;
    const int64_t sx = dx < 0 ? -1 : 1;
    const int64_t sy = dy < 0 ? -1 : 1;
    const int64_t major = std::max(std::abs(dx), std::abs(dy));
    const int64_t minor = std::min(std::abs(dx), std::abs(dy));
    if (major == 0) return;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    // Only the steps whose major coordinate lies in the area are visited.
    int64_t first = 0;
    int64_t last = major - 1;
    const Rect& area = target.area();
    if (alongX) limitSteps(a.x, sx, area.left, int64_t{area.right} - 1, first, last);
    else limitSteps(a.y, sy, area.top, int64_t{area.bottom} - 1, first, last);
    if (minor == 0 && pattern.isSolid()) {
        strokeSolidAxisLine(target, a, alongX ? sx : sy, alongX, first, last);
        step += major;
        return;
    }
    // The minor coordinate is the exact line's, rounded half away from the
    // start: (2 i minor + major) / (2 major), carried from step to step.
    const int64_t denominator = 2 * major;
    const __int128 numerator = __int128{2} * first * minor + major;
    auto across = static_cast<int64_t>(numerator / denominator);
    auto remainder = static_cast<int64_t>(numerator % denominator);
    PenPattern::Steps steps = pattern.stepsFrom(step + first);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t x = a.x + sx * (alongX ? i : across);
        const int64_t y = a.y + sy * (alongX ? across : i);
        target.mark(x, y, steps.next());
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++across;
        }
    }
    step += major;
}

} // namespace

void strokeThinLine(Coverage& coverage, Point a, Point b, const PenPattern& pattern, int64_t& step) {
    strokeThinLineOn(coverage, a, b, pattern, step);
}

void paintThinLine(QImage& image, const Rect& area, Point a, Point b, const PenPattern& pattern, const Colours& colours,
                   int32_t rasterOp) {
    ImagePainter painter(image, area, {}, colours, rasterOp);
    int64_t step = 0;
    strokeThinLineOn(painter, a, b, pattern, step);
}

void strokeWidePath(Coverage& coverage, const std::vector<QPointF>& path, double width) {
    const double radius = width / 2.0;
    if (path.size() == 1) strokeCapsule(coverage, path.front(), path.front(), radius);
    for (size_t i = 1; i < path.size(); ++i) strokeCapsule(coverage, path[i - 1], path[i], radius);
}

RoundBox::RoundBox(const Rect& box, int32_t cornerWidth, int32_t cornerHeight) : m_box(box) {
    const double width = static_cast<double>(box.right) - box.left;
    const double height = static_cast<double>(box.bottom) - box.top;
    m_radiusX = std::clamp<double>(cornerWidth, 0, std::max(width, 0.0)) / 2.0;
    m_radiusY = std::clamp<double>(cornerHeight, 0, std::max(height, 0.0)) / 2.0;
    // Pixel x spans x - 0.5 .. x + 0.5 here, so the box's outer edges are
    // left - 0.5 and right - 0.5.
    m_left = box.left - 0.5 + m_radiusX;
    m_right = box.right - 0.5 - m_radiusX;
    m_top = box.top - 0.5 + m_radiusY;
    m_bottom = box.bottom - 0.5 - m_radiusY;
}

QPointF RoundBox::centre() const {
    return {(static_cast<double>(m_box.left) + m_box.right - 1) / 2.0,
            (static_cast<double>(m_box.top) + m_box.bottom - 1) / 2.0};
}

std::pair<int64_t, int64_t> RoundBox::row(int64_t y) const {
    if (y < m_box.top || y >= m_box.bottom) return {1, 0};
    const double rowY = static_cast<double>(y);
    double dy = rowY < m_top ? m_top - rowY : (rowY > m_bottom ? rowY - m_bottom : 0.0);
    // In a box of even height the two middle rows both count as the middle,
    // so that even a flat ellipse reaches its left and right edges.
    if (dy <= 0.5) dy = 0;
    const double reach = dy > 0 ? m_radiusX * std::sqrt(std::max(0.0, 1.0 - (dy / m_radiusY) * (dy / m_radiusY)))
                                : m_radiusX;
    auto x0 = static_cast<int64_t>(std::ceil(m_left - reach - kOnCurve));
    auto x1 = static_cast<int64_t>(std::floor(m_right + reach + kOnCurve));
    if (x0 > x1) {
        // A row that the curve only grazes keeps its middle pixels, so the
        // outline stays closed.
        const double middle = (m_left + m_right) / 2.0;
        x0 = static_cast<int64_t>(std::floor(middle));
        x1 = static_cast<int64_t>(std::ceil(middle));
    }
    return {std::max<int64_t>(x0, m_box.left), std::min<int64_t>(x1, int64_t{m_box.right} - 1)};
}

std::vector<QPointF> RoundBox::outline(double inset) const {
    // The corner arcs moved in from the edges; corners smaller than the inset
    // shrink to a point.
    const double radiusX = std::max(0.0, m_radiusX - inset);
    const double radiusY = std::max(0.0, m_radiusY - inset);
    const double inX = std::max(0.0, inset - m_radiusX);
    const double inY = std::max(0.0, inset - m_radiusY);
    const QPointF corners[] = {{m_right - inX, m_top + inY},
                               {m_left + inX, m_top + inY},
                               {m_left + inX, m_bottom - inY},
                               {m_right - inX, m_bottom - inY}};
    const int steps = std::clamp(static_cast<int>(std::ceil(std::max(radiusX, radiusY))), 1, 1024);
    std::vector<QPointF> path;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            const double angle = (corner + static_cast<double>(i) / steps) * std::numbers::pi / 2.0;
            path.emplace_back(corners[corner].x() + radiusX * std::cos(angle),
                              corners[corner].y() - radiusY * std::sin(angle));
        }
    }
    path.push_back(path.front());
    return path;
}

namespace {

// Marks the pixels of a round box on a Coverage or an ImagePainter.
template <class Target>
void traceRoundBox(Target& target, const RoundBox& shape, const PenPattern* pen, const Brush* brush, bool opaque) {
    // A solid pen inks every outline pixel alike, so it needs no order.
    const bool patterned = pen && !pen->isSolid();
    const BoxRows rows = BoxRows::within(shape, patterned ? shape.bounds() : target.area());
    forEachRun(rows, target.area(), [&](int64_t x0, int64_t x1, int64_t y, bool outlineRun) {
        if (!outlineRun || !pen) {
            if (brush) target.fillSpan(y, x0, x1, *brush, opaque);
        } else if (!patterned) {
            target.markSpan(y, x0, x1, Ink::Pen);
        }
    });
    if (!patterned) return;
    // The whole outline is ordered, also where it is clipped away, so that a
    // patterned pen's dots lie where they lie whatever part is drawn.
    PenPattern::Steps steps = pen->stepsFrom(0);
    for (const OutlinePixel& pixel : outlineInAngleOrder(shape, rows)) target.mark(pixel.x, pixel.y, steps.next());
}

} // namespace

void coverRoundBox(Coverage& coverage, const RoundBox& shape, const PenPattern* pen, const Brush* brush, bool opaque) {
    traceRoundBox(coverage, shape, pen, brush, opaque);
}

void paintRoundBox(QImage& image, const Rect& area, Point brushOrigin, const RoundBox& shape, const PenPattern* pen,
                   const Brush* brush, bool opaque, const Colours& colours, int32_t rasterOp) {
    if (area.isEmpty()) return;
    ImagePainter painter(image, area, brushOrigin, colours, rasterOp);
    traceRoundBox(painter, shape, pen, brush, opaque);
}

double screenAngle(QPointF from, QPointF to) { return std::atan2(from.y() - to.y(), to.x() - from.x()); }

void strokeThinArc(Coverage& coverage, const RoundBox& ellipse, double start, double end, const PenPattern& pattern) {
    const QPointF centre = ellipse.centre();
    double sweep = wrapAngle(end - start);
    if (sweep == 0) sweep = kTwoPi;
    std::vector<AnglePixel> arc;
    forEachRun(BoxRows::within(ellipse, coverage.area()), coverage.area(), [&](int64_t x0, int64_t x1, int64_t y, bool outlineRun) {
        if (!outlineRun) return;
        for (int64_t x = std::max<int64_t>(x0, coverage.area().left); x <= std::min<int64_t>(x1, coverage.area().right - 1); ++x) {
            const double offset = wrapAngle(screenAngle(centre, QPointF(x, y)) - start);
            if (offset <= sweep) arc.push_back({offset, x, y});
        }
    });
    markInAngleOrder(coverage, arc, pattern);
}

std::vector<QPointF> arcPath(const RoundBox& ellipse, double start, double end) {
    const QPointF centre = ellipse.centre();
    const Rect& box = ellipse.bounds();
    const double radiusX = std::max(0.0, (static_cast<double>(box.right) - box.left - 1) / 2.0);
    const double radiusY = std::max(0.0, (static_cast<double>(box.bottom) - box.top - 1) / 2.0);
    // The ellipse's own parameter of the point where a ray meets it.
    const auto parameter = [&](double angle) { return std::atan2(radiusX * std::sin(angle), radiusY * std::cos(angle)); };
    const double from = parameter(start);
    double sweep = wrapAngle(parameter(end) - from);
    if (sweep == 0) sweep = kTwoPi;
    const int steps = std::clamp(static_cast<int>(std::ceil(sweep * std::max(radiusX, radiusY) / 2.0)), 2, 4096);
    std::vector<QPointF> path;
    for (int i = 0; i <= steps; ++i) {
        const double t = from + sweep * i / steps;
        path.emplace_back(centre.x() + radiusX * std::cos(t), centre.y() - radiusY * std::sin(t));
    }
    return path;
}

void paintSpans(QImage& image, const Rect& area, Point brushOrigin, const std::vector<Span>& spans, const Brush& brush,
                bool opaque, const Colours& colours, int32_t rasterOp) {
    ImagePainter painter(image, area, brushOrigin, colours, rasterOp);
    for (const Span& span : spans) painter.fillSpan(span.y, span.x0, span.x1, brush, opaque);
}

void paintArea(QImage& image, const Rect& area, Point brushOrigin, const Brush& brush, bool opaque,
               const Colours& colours, int32_t rasterOp) {
    ImagePainter painter(image, area, brushOrigin, colours, rasterOp);
    for (int32_t y = area.top; y < area.bottom; ++y) painter.fillSpan(y, area.left, area.right - 1, brush, opaque);
}

void floodToBorder(const Rect& area, const QImage& image, Point start, QRgb border, FloodReach reach,
                   std::vector<Span>& spans) {
    spans.clear();
    const auto contains = [&](int32_t x, int32_t y) {
        return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
    };
    if (!contains(start.x, start.y)) return;
    // Every surface here is 32-bit, read in place; anything else is read as
    // QImage::pixel reads it.
    const QImage::Format format = image.format();
    const bool rgb32 = format == QImage::Format_RGB32;
    const QImage converted =
        rgb32 || format == QImage::Format_ARGB32 ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
    const QImage& pixels = converted.isNull() ? image : converted;
    const uchar* const bits = pixels.constBits();
    const auto bytesPerLine = static_cast<size_t>(pixels.bytesPerLine());
    const QRgb opaque = rgb32 ? 0xFF000000u : 0;
    const auto width = static_cast<size_t>(area.right - area.left);
    // Taken from the spare while the flood runs and handed back cleared, so
    // a flood costs what it reaches, not what the area holds.
    FloodScratch& spare = t_spareFlood;
    std::vector<uint8_t> reached = std::move(spare.marks);
    reached.resize(std::max(reached.size(), width * static_cast<size_t>(area.bottom - area.top)));
    // A row's pixels and marks, indexed by x; open where a fill may go.
    struct Row {
        const QRgb* pixels;
        uint8_t* marks;  // from the area's left edge
        int32_t left;
        QRgb opaque;
        QRgb border;
        uint8_t& mark(int32_t x) const { return marks[x - left]; }
        bool open(int32_t x) const { return !mark(x) && (pixels[x] | opaque) != border; }
    };
    const auto rowAt = [&](int32_t y) {
        return Row{reinterpret_cast<const QRgb*>(bits + static_cast<size_t>(y) * bytesPerLine),
                   reached.data() + static_cast<size_t>(y - area.top) * width, area.left, opaque, border};
    };
    // A run reaches the rows above and below over its own width, one pixel
    // further each way when corners connect.
    const int32_t corner = reach == FloodReach::EightWay ? 1 : 0;
    // Scan-line flood: each work item grows into a whole run of its row.
    std::vector<Point> work = std::move(spare.work);
    work.assign(1, start);
    while (!work.empty()) {
        const Point seed = work.back();
        work.pop_back();
        const Row row = rowAt(seed.y);
        if (!row.open(seed.x)) continue;
        int32_t left = seed.x;
        int32_t right = seed.x;
        while (left - 1 >= area.left && row.open(left - 1)) --left;
        while (right + 1 < area.right && row.open(right + 1)) ++right;
        std::fill(&row.mark(left), &row.mark(right) + 1, uint8_t{1});
        spans.push_back({seed.y, left, right});
        for (const int32_t y : {seed.y - 1, seed.y + 1}) {
            if (y < area.top || y >= area.bottom) continue;
            const Row next = rowAt(y);
            const int32_t last = std::min(right + corner, area.right - 1);
            bool inRun = false;
            for (int32_t x = std::max(left - corner, area.left); x <= last; ++x) {
                const bool open = next.open(x);
                if (open && !inRun) work.push_back({x, y});
                inRun = open;
            }
        }
    }
    for (const Span& span : spans) {
        const Row row = rowAt(span.y);
        std::fill(&row.mark(span.x0), &row.mark(span.x1) + 1, uint8_t{0});
    }
    spare.marks = std::move(reached);
    spare.work = std::move(work);
}

} // namespace platform::gdi::raster
