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
    for (size_t i = 0; i < pixels.size(); ++i) coverage.mark(pixels[i].x, pixels[i].y, pattern.inkAt(static_cast<int64_t>(i)));
}

// Calls visit(x0, x1, y, outlineOnly) for the pixel runs of a round box
// within the area: the runs of outline pixels and the run of inner pixels.
template <class Visit>
void forEachRun(const RoundBox& shape, const Rect& area, Visit visit) {
    const Rect& box = shape.bounds();
    const int64_t first = std::max(area.top, box.top);
    const int64_t last = std::min<int64_t>(area.bottom, box.bottom) - 1;
    for (int64_t y = first; y <= last; ++y) {
        const auto [x0, x1] = shape.row(y);
        const auto above = shape.row(y - 1);
        const auto below = shape.row(y + 1);
        // A pixel is inner when the pixels on all four sides belong to the box.
        const int64_t innerFirst = std::max({x0 + 1, above.first, below.first});
        const int64_t innerLast = std::min({x1 - 1, above.second, below.second});
        if (innerFirst > innerLast) {
            visit(x0, x1, y, true);
            continue;
        }
        visit(x0, innerFirst - 1, y, true);
        visit(innerFirst, innerLast, y, false);
        visit(innerLast + 1, x1, y, true);
    }
}

// The ink array of the last coverage, kept for the next one on this thread.
thread_local std::vector<Ink> t_spareInks;

// The all-clear reached marks of the last flood fill on this thread.
thread_local std::vector<uint8_t> t_spareFloodMarks;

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

void Coverage::fillSpan(int64_t y, int64_t x0, int64_t x1, const Brush& brush, bool opaque) {
    if (brush.fill == Brush::Fill::Hollow) return;
    if (brush.fill == Brush::Fill::Solid) {
        markSpan(y, x0, x1, Ink::Brush);
        return;
    }
    const Ink gap = opaque ? Ink::BrushBackground : Ink::None;
    const auto hatchY = static_cast<int32_t>(y) - m_brushOrigin.y;
    markClipped(y, x0, x1, [&](int64_t x) {
        return Brush::isHatchPixel(static_cast<int32_t>(x) - m_brushOrigin.x, hatchY) ? Ink::Brush : gap;
    });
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

void paint(QImage& image, const Coverage& coverage, const Colours& colours, int32_t rasterOp) {
    const Rect& area = coverage.area();
    const QRgb byInk[] = {0, colours.background, colours.brush, colours.background, colours.pen};
    if (area.isEmpty()) return;
    const int32_t width = area.right - area.left;
    uchar* const bits = image.bits();  // detaches once, not once per row
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int32_t y = area.top; y < area.bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine) + area.left;
        const Ink* inks = coverage.row(y);
        // Run by run of one ink: a filled box is a few runs per row.
        for (int32_t i = 0; i < width;) {
            const Ink ink = inks[i];
            const int32_t end = runEnd(inks, i, width);
            if (ink != Ink::None) {
                if (rasterOp == R2_NOT) {
                    for (int32_t k = i; k < end; ++k) line[k] = ~line[k] | 0xFF000000u;
                } else {
                    std::fill(line + i, line + end, byInk[static_cast<size_t>(ink)]);
                }
            }
            i = end;
        }
    }
}

PenPattern::PenPattern(const Pen& pen, bool opaque) : m_opaque(opaque) {
    std::vector<int> runs = pen.patternRuns();
    if (runs.empty()) runs = {1};
    for (size_t run = 0; run < runs.size(); ++run) m_on.insert(m_on.end(), static_cast<size_t>(runs[run]), run % 2 == 0);
}

bool PenPattern::isSolid() const {
    return std::all_of(m_on.begin(), m_on.end(), [](bool on) { return on; });
}

Ink PenPattern::inkAt(int64_t step) const {
    const auto length = static_cast<int64_t>(m_on.size());
    if (m_on[static_cast<size_t>(((step % length) + length) % length)]) return Ink::Pen;
    return m_opaque ? Ink::PenBackground : Ink::None;
}

void strokeThinLine(Coverage& coverage, Point a, Point b, const PenPattern& pattern, int64_t& step) {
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
    const Rect& area = coverage.area();
    if (alongX) limitSteps(a.x, sx, area.left, int64_t{area.right} - 1, first, last);
    else limitSteps(a.y, sy, area.top, int64_t{area.bottom} - 1, first, last);
    for (int64_t i = first; i <= last; ++i) {
        // The minor coordinate is the exact line's, rounded half away from the start.
        const auto across = static_cast<int64_t>((__int128{2} * i * minor + major) / (__int128{2} * major));
        const int64_t x = a.x + sx * (alongX ? i : across);
        const int64_t y = a.y + sy * (alongX ? across : i);
        coverage.mark(x, y, pattern.inkAt(step + i));
    }
    step += major;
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

void coverRoundBox(Coverage& coverage, const RoundBox& shape, const PenPattern* pen, const Brush* brush, bool opaque) {
    std::vector<AnglePixel> outline;
    const QPointF centre = shape.centre();
    const double halfWidth = std::max(0.5, (static_cast<double>(shape.bounds().right) - shape.bounds().left) / 2.0);
    const double halfHeight = std::max(0.5, (static_cast<double>(shape.bounds().bottom) - shape.bounds().top) / 2.0);
    // The whole outline is ordered, also where it is clipped away, so that a
    // patterned pen's dots lie where they lie whatever part is drawn. A solid
    // pen inks every outline pixel alike, so it needs no order.
    const bool solidPen = pen && pen->isSolid();
    forEachRun(shape, pen ? shape.bounds() : coverage.area(), [&](int64_t x0, int64_t x1, int64_t y, bool outlineRun) {
        if (!outlineRun || !pen) {
            if (brush) coverage.fillSpan(y, x0, x1, *brush, opaque);
            return;
        }
        if (solidPen) {
            for (int64_t x = x0; x <= x1; ++x) coverage.mark(x, y, Ink::Pen);
            return;
        }
        for (int64_t x = x0; x <= x1; ++x) {
            const double angle = std::atan2(-(y - centre.y()) / halfHeight, (x - centre.x()) / halfWidth);
            outline.push_back({angle, x, y});
        }
    });
    if (pen && !solidPen) markInAngleOrder(coverage, outline, *pen);
}

double screenAngle(QPointF from, QPointF to) { return std::atan2(from.y() - to.y(), to.x() - from.x()); }

void strokeThinArc(Coverage& coverage, const RoundBox& ellipse, double start, double end, const PenPattern& pattern) {
    const QPointF centre = ellipse.centre();
    double sweep = wrapAngle(end - start);
    if (sweep == 0) sweep = kTwoPi;
    std::vector<AnglePixel> arc;
    forEachRun(ellipse, coverage.area(), [&](int64_t x0, int64_t x1, int64_t y, bool outlineRun) {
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

std::vector<Span> floodToBorder(const Rect& area, const QImage& image, Point start, QRgb border) {
    const auto contains = [&](int32_t x, int32_t y) {
        return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
    };
    if (!contains(start.x, start.y)) return {};
    // Every surface here is 32-bit; anything else is read as QImage::pixel reads it.
    const bool rgb32 = image.format() == QImage::Format_RGB32;
    const QImage pixels = rgb32 || image.format() == QImage::Format_ARGB32
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32);
    const uchar* const bits = pixels.constBits();
    const auto bytesPerLine = static_cast<size_t>(pixels.bytesPerLine());
    const QRgb opaque = rgb32 ? 0xFF000000u : 0;
    const auto pixelAt = [&](int32_t x, int32_t y) {
        return reinterpret_cast<const QRgb*>(bits + static_cast<size_t>(y) * bytesPerLine)[x] | opaque;
    };
    const auto width = static_cast<size_t>(area.right - area.left);
    // Taken from the spare while the flood runs and handed back cleared, so
    // a flood costs what it reaches, not what the area holds.
    std::vector<uint8_t> reached = std::move(t_spareFloodMarks);
    reached.resize(std::max(reached.size(), width * static_cast<size_t>(area.bottom - area.top)));
    const auto index = [&](int32_t x, int32_t y) {
        return static_cast<size_t>(y - area.top) * width + static_cast<size_t>(x - area.left);
    };
    const auto fillable = [&](int32_t x, int32_t y) {
        return contains(x, y) && !reached[index(x, y)] && pixelAt(x, y) != border;
    };
    std::vector<Span> spans;
    // Scan-line flood: each work item grows into a whole run of its row.
    std::vector<Point> work{start};
    while (!work.empty()) {
        const Point seed = work.back();
        work.pop_back();
        if (!fillable(seed.x, seed.y)) continue;
        int32_t left = seed.x;
        int32_t right = seed.x;
        while (fillable(left - 1, seed.y)) --left;
        while (fillable(right + 1, seed.y)) ++right;
        std::fill_n(reached.begin() + static_cast<std::ptrdiff_t>(index(left, seed.y)), right - left + 1, 1);
        spans.push_back({seed.y, left, right});
        for (const int32_t y : {seed.y - 1, seed.y + 1}) {
            bool inRun = false;
            for (int32_t x = left; x <= right; ++x) {
                const bool open = fillable(x, y);
                if (open && !inRun) work.push_back({x, y});
                inRun = open;
            }
        }
    }
    for (const Span& span : spans) {
        std::fill_n(reached.begin() + static_cast<std::ptrdiff_t>(index(span.x0, span.y)), span.x1 - span.x0 + 1, 0);
    }
    t_spareFloodMarks = std::move(reached);
    return spans;
}

} // namespace platform::gdi::raster
