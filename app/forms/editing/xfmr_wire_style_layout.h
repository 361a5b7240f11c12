// Where the transformer wire-style window puts its pictures, lists and wire
// boxes for each way a transformer lies: in rung cells (pictures side by
// side) or column cells (one above the other), turned by half a turn or not.
// Positions are twips inside the window's frame; a backslash division of the
// layout is an integer division of whole numbers.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>

// A line of a wire box in the box's pixels; a second line whose x1 is below 0 is not drawn.
struct WireBoxSegment {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};
using WireBoxSegmentPair = std::array<WireBoxSegment, 2>;

enum class XfmrLayoutCase { RungRotated, RungUpright, ColumnRotated, ColumnUpright };

XfmrLayoutCase LayoutCaseOf(int32_t side, bool rotated);
// The window's client size in twips for the case.
QSize XfmrWindowTwips(XfmrLayoutCase layoutCase);
// The further turn, counter-clockwise degrees, of both pictures for the case.
int32_t XfmrExtraTurn(XfmrLayoutCase layoutCase);

struct XfmrLayoutInput {
    QSize frame;      // the frame's inner size
    QSize primary;    // the turned primary picture
    QSize secondary;  // the turned secondary picture
    int32_t listWidth = 0;
    int32_t twipsPerPixel = 15;
    // List 3 is shown without list 2 (the centre-tapped secondary): in the
    // turned cases list 3 and its wire box take list 2's place.
    bool centreTapOnly = false;
};

struct XfmrLayout {
    QPoint primary;
    QPoint secondary;
    std::array<QPoint, 6> lists;
    std::array<QRect, 6> wireBoxes;
};

XfmrLayout LayOutXfmrWireStyles(XfmrLayoutCase layoutCase, const XfmrLayoutInput& input);

// The lines of wire box k (0..5) of the case, for a box of w x h pixels.
WireBoxSegmentPair XfmrWireBoxSegments(XfmrLayoutCase layoutCase, int32_t k, int32_t w, int32_t h);
