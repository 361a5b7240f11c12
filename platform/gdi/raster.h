// Our own rasteriser for the 32-bit bitmaps: it decides exactly which pixels
// a primitive covers (lines without their last pixel, shapes without their
// right and bottom edge) and paints each covered pixel once, so that an
// inverting primitive drawn twice restores the picture.
#pragma once

#include "platform/gdi/basics.h"

#include <QImage>
#include <QPointF>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::gdi {
class Brush;
class Pen;
}

namespace platform::gdi::raster {

// What a covered pixel is painted with. Where one primitive covers a pixel
// more than once, the higher ink wins: the pen lies over the brush.
enum class Ink : uint8_t { None, BrushBackground, Brush, PenBackground, Pen };

// The pixels one primitive covers within an area of the surface. Its ink
// array is taken from, and given back to, a spare kept per thread, so a
// primitive does not allocate and clear fresh memory each time.
class Coverage {
public:
    // A hatch's pattern is anchored at the brush origin.
    explicit Coverage(const Rect& area, Point brushOrigin = {});
    ~Coverage();
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    const Rect& area() const { return m_area; }
    bool contains(int64_t x, int64_t y) const {
        return x >= m_area.left && x < m_area.right && y >= m_area.top && y < m_area.bottom;
    }
    void mark(int64_t x, int64_t y, Ink ink) {
        if (!contains(x, y)) return;
        Ink& slot = row(static_cast<int32_t>(y))[x - m_area.left];
        slot = std::max(slot, ink);
    }
    // Marks x0..x1 inclusive on row y.
    void markSpan(int64_t y, int64_t x0, int64_t x1, Ink ink);
    // Marks x0..x1 inclusive on row y with a brush's pattern.
    void fillSpan(int64_t y, int64_t x0, int64_t x1, const Brush& brush, bool opaque);
    Ink at(int32_t x, int32_t y) const { return contains(x, y) ? row(y)[x - m_area.left] : Ink::None; }
    // The inks of row y, from the area's left edge; y must lie in the area.
    const Ink* row(int32_t y) const { return m_inks.data() + static_cast<size_t>(y - m_area.top) * width(); }

private:
    size_t width() const { return static_cast<size_t>(m_area.right - m_area.left); }
    Ink* row(int32_t y) { return m_inks.data() + static_cast<size_t>(y - m_area.top) * width(); }
    // Calls mark for x0..x1 clipped to the area on row y (inside the area).
    template <class InkAt>
    void markClipped(int64_t y, int64_t x0, int64_t x1, InkAt inkAt);

    Rect m_area;
    Point m_brushOrigin;
    std::vector<Ink> m_inks;
};

struct Colours {
    QRgb pen = 0;
    QRgb brush = 0;
    QRgb background = 0;
};

// Paints the covered pixels: with the ink's colour, or inverted for R2_NOT.
void paint(QImage& image, const Coverage& coverage, const Colours& colours, int32_t rasterOp);

// The ink of each step along a one-pixel line of a pen; the pattern runs on
// across the segments of one primitive. Wide pens draw solid.
class PenPattern {
public:
    // The inks of successive steps, without a division per step.
    class Steps {
    public:
        Ink next() {
            const Ink ink = (*m_inks)[m_phase];
            if (++m_phase == m_inks->size()) m_phase = 0;
            return ink;
        }

    private:
        friend class PenPattern;
        Steps(const std::vector<Ink>& inks, size_t phase) : m_inks(&inks), m_phase(phase) {}
        const std::vector<Ink>* m_inks;
        size_t m_phase;
    };

    PenPattern(const Pen& pen, bool opaque);
    // The inks from the given step on (steps before 0 continue the pattern backwards).
    Steps stepsFrom(int64_t step) const;
    // Every step draws the pen: where the steps fall does not matter.
    bool isSolid() const;

private:
    const std::vector<Ink>& inks() const;

    std::vector<Ink> m_inks;  // one entry per pixel of the repeating pattern; none for a solid pen
};

// A one-pixel line from a towards b without b itself; `step` counts the
// pattern steps drawn so far and is advanced by the line's length.
void strokeThinLine(Coverage& coverage, Point a, Point b, const PenPattern& pattern, int64_t& step);

// The same line from the pattern's first step, painted straight into the
// image within the area: a single line covers each of its pixels once.
void paintThinLine(QImage& image, const Rect& area, Point a, Point b, const PenPattern& pattern, const Colours& colours,
                   int32_t rasterOp);

// A path swept by a disk of the given diameter: round caps and joins. Points
// are pixel centres; a single point gives a dot.
void strokeWidePath(Coverage& coverage, const std::vector<QPointF>& path, double width);

// A rectangle with rounded corners within the pixels left..right-1 and
// top..bottom-1; corners of 0 give a plain rectangle, corners as large as the
// box an ellipse.
class RoundBox {
public:
    RoundBox(const Rect& box, int32_t cornerWidth, int32_t cornerHeight);

    bool isEmpty() const { return m_box.isEmpty(); }
    const Rect& bounds() const { return m_box; }
    QPointF centre() const;
    // The inclusive x range of the pixels of row y; first > last when none.
    std::pair<int64_t, int64_t> row(int64_t y) const;
    // The closed path around the box: through the centres of its outermost
    // pixels, or with an inset of 0 along their outer edges.
    std::vector<QPointF> outline(double inset = 0.5) const;

private:
    Rect m_box;
    // The corner ellipses in pixel-centre coordinates: their centres and
    // their radii out to the pixel edges.
    double m_left, m_right, m_top, m_bottom;
    double m_radiusX, m_radiusY;
};

// Marks the pixels of a round box: its outline pixels (those with a pixel
// outside the box beside them) with the pen, the rest with the brush. With
// `pen` null the whole box is brush; a patterned pen runs counter-clockwise
// around the centre.
void coverRoundBox(Coverage& coverage, const RoundBox& shape, const PenPattern* pen, const Brush* brush, bool opaque);

// The same pixels painted straight into the image within the area, with
// the ink's colour or inverted for R2_NOT: a round box with a thin pen or
// none covers each pixel once, so it needs no Coverage.
void paintRoundBox(QImage& image, const Rect& area, Point brushOrigin, const RoundBox& shape, const PenPattern* pen,
                   const Brush* brush, bool opaque, const Colours& colours, int32_t rasterOp);

// Angles are counter-clockwise on the screen, in radians, 0 pointing right.
double screenAngle(QPointF from, QPointF to);

// The outline pixels of a round box whose direction from the centre lies
// within the counter-clockwise sweep from `start` to `end` (all of them when
// the two are equal), patterned from the start.
void strokeThinArc(Coverage& coverage, const RoundBox& ellipse, double start, double end, const PenPattern& pattern);

// Points along the ellipse of a round box from the ray at `start` to the ray
// at `end`, counter-clockwise (a whole turn when they are equal).
std::vector<QPointF> arcPath(const RoundBox& ellipse, double start, double end);

// Pixels x0..x1 inclusive of row y.
struct Span {
    int32_t y;
    int32_t x0;
    int32_t x1;
};

// Fills the runs with the brush straight into the image within the area:
// the runs of a flood never overlap, so each pixel is painted once.
void paintSpans(QImage& image, const Rect& area, Point brushOrigin, const std::vector<Span>& spans, const Brush& brush,
                bool opaque, const Colours& colours, int32_t rasterOp);

// Fills every pixel of the area with the brush straight into the image.
void paintArea(QImage& image, const Rect& area, Point brushOrigin, const Brush& brush, bool opaque,
               const Colours& colours, int32_t rasterOp);

// Sets `spans` to the runs of pixels connected to `start` within the area
// whose colour is not `border`; none when the start cannot be filled. A fill
// covers only what they span, however large the area. The caller's vector
// keeps its memory from one flood to the next.
void floodToBorder(const Rect& area, const QImage& image, Point start, QRgb border, FloodReach reach,
                   std::vector<Span>& spans);

} // namespace platform::gdi::raster
