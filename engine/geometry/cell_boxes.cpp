// The rectangles a cell owns in a pane and their clip tests. Every box here
// includes its right and bottom edge.

#include "engine/geometry/cell_boxes.h"

#include "tr10/constants.h"

#include <algorithm>
#include <utility>

namespace tr10::geometry {
namespace {

// A description box is never lower than this in layout 0 on a rung line.
constexpr int32_t kMinimumDescriptionHeight = 12;

bool isWire(int32_t symbolPointer) { return symbolPointer == kCellWire; }

// Inclusive top and bottom rows of a description box. For a vertical cell heightDeficit stays 0,
// and horizontalCellSpan only asks whether it is zero.
struct VerticalExtent {
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t heightDeficit = 0;  // how much a too low box grew upwards
};

// Where a description box runs across: left = start + 3 and
// right = start + extra + 2h + adjust.
struct Span {
    int32_t start;
    int32_t extra;
    int32_t adjust;
};

// The row calculation for a cell on a rung line. Any layout but 0 and 1 keeps the top and bottom
// of the previous box.
VerticalExtent horizontalCellExtent(int32_t layoutType, const SymbolSizeStructure& sizes, int32_t rung,
                                    const DescriptionNeighbours& cells, const PaneRect& box,
                                    const PaneRect& previous) {
    const int32_t s = sizes.symbolSize, v = sizes.verticalLineLength, w = sizes.wireOffset;
    VerticalExtent extent{previous.top, previous.bottom, 0};
    if (layoutType == 0) {
        extent.top = w + box.top - v + 1;
        // A wire leaves the box v - 4 high; any other horizontal value costs w more. With v = 20,
        // w = 8 and box.top = 100, a non-wire cell gets rows 89 to 97, a height of 8.
        extent.bottom = extent.top + v - 4 - (isWire(cells.horizontal) ? 0 : w);
        const int32_t height = extent.bottom - extent.top;
        if (height < kMinimumDescriptionHeight) {
            // The bottom stays put and the top moves up, so that 8-high box becomes rows 85 to 97
            // with a deficit of 4.
            extent.top = extent.bottom - kMinimumDescriptionHeight;
            extent.heightDeficit = kMinimumDescriptionHeight - height;
        }
    } else if (layoutType == 1) {
        int32_t upper = w + box.top - s - 2 * v + 3;
        if (rung > 1 && !isWire(cells.horizontalAbove)) upper += w;
        extent.bottom = isWire(cells.horizontal) ? box.top + w - 4 : box.top - 4;
        // The box takes the whole space only when the vertical value is empty or a transformer's
        // second end; otherwise it keeps the lower half. For upper = 54 and bottom = 96 the halved
        // box starts at 54 + 21 + 1 = 76.
        const bool fullHeight = cells.vertical == kCellEmpty || cells.vertical == kCellTransformerEndSecond;
        extent.top = fullHeight ? upper : upper + (extent.bottom - upper) / 2 + 1;
    }
    return extent;
}

VerticalExtent verticalCellExtent(int32_t layoutType, const SymbolSizeStructure& sizes, int32_t rung,
                                  const DescriptionNeighbours& cells, const PaneRect& box,
                                  const PaneRect& previous) {
    const int32_t s = sizes.symbolSize, v = sizes.verticalLineLength, w = sizes.wireOffset;
    VerticalExtent extent{previous.top, previous.bottom, 0};
    if (layoutType == 0) {
        const int32_t freeHeight = isWire(cells.horizontal) ? v - 4 : v - w - 4;
        // For the same sizes and horizontal value this equals the heightDeficit of
        // horizontalCellExtent, so this bottom rises by as many pixels as that box grows upwards.
        const int32_t shortfall = std::max(kMinimumDescriptionHeight - freeHeight, 0);
        // On the first rung, or below a wire, the top is measured from the line's far end; a
        // non-wire value above pushes it down by w.
        const bool fromLineEnd = rung < 2 || isWire(cells.horizontalAbove);
        extent.top = fromLineEnd ? box.top - v + 3 : box.top + w - v + 3;
        extent.bottom = box.bottom - shortfall;
    } else if (layoutType == 1) {
        int32_t top = box.top - v + 3;
        if (rung > 1 && !isWire(cells.horizontalAbove) && cells.horizontalAbove != kCellTransformerEndSecond) {
            top += w;
        }
        extent.top = top;
        const int32_t below = cells.horizontal;
        if (below == kCellEmpty || below == kCellTransformerEndFirst) {
            extent.bottom = s + box.top;
        } else {
            const int32_t lowest = s + box.top + v - (isWire(below) ? 0 : w);
            // Something lies below, so the box keeps the upper half. With s = 17, v = 20, w = 8,
            // box.top = 100, rung 1 and a non-wire value below, top is 83, lowest is 129 and
            // bottom is 83 + 21 - 1 = 103.
            extent.bottom = top + (lowest - top - 4) / 2 - 1;
        }
    }
    return extent;
}

// The vertical value here decides the left edge and the one in the next column the right edge.
// With box.left = 50, s = 17, h = 10 and w = 8, a wire here gives left 43, otherwise 51; a wire
// next gives right 72, otherwise 63.
Span horizontalCellSpan(const SymbolSizeStructure& sizes, const DescriptionNeighbours& cells, const PaneRect& box,
                        int32_t heightDeficit) {
    const int32_t s = sizes.symbolSize, h = sizes.horizontalLineLength, w = sizes.wireOffset;
    const bool here = isWire(cells.vertical);
    if (!cells.lastColumn) {
        const bool next = isWire(cells.verticalNext);
        if (here) return {box.left - h, next ? s : w, -5};
        if (next) return {box.left + w - h, w, -4};
        return {box.left + w - h, 0, -5};
    }
    // In the last column only a box that grew upwards gives way on the left to a non-wire vertical
    // value; a box of normal height keeps the full width.
    if (!here && heightDeficit != 0) return {box.left + w - h, w, -2};
    return {box.left - h, s, -3};
}

// The box starts right of the wire, or right of the whole symbol when the cell is no wire. The
// last column has no next value to give way to, so its right edge does not depend on one.
Span verticalCellSpan(const SymbolSizeStructure& sizes, const DescriptionNeighbours& cells, const PaneRect& box) {
    const int32_t s = sizes.symbolSize, w = sizes.wireOffset;
    const bool here = isWire(cells.vertical);
    if (!cells.lastColumn) {
        const bool next = isWire(cells.verticalNext);
        if (here) return {box.left + w, next ? s : w, -5};
        if (next) return {box.right, w, -4};
        return {box.right, 0, -5};
    }
    if (here) return {box.left + w, s, -3};
    return {box.right, w, -2};
}

bool within(int32_t value, int32_t low, int32_t high) { return low <= value && value <= high; }

} // namespace

int32_t symbolLeft(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t column,
                   int32_t side) {
    // Columns count from 1 and neighbouring cells share their border pixel, hence the step of
    // cellWidth - 1: width 41, margin 5 and column 3 give 85. These coordinates are still
    // unscrolled.
    const int32_t left = (display.cellWidth - 1) * (column - 1) + display.leftMargin;
    return isVerticalSide(side) ? left : left + sizes.horizontalLineLength + sizes.wireOffset;
}

int32_t symbolRight(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t column,
                    int32_t side) {
    return symbolLeft(display, sizes, column, side) + sizes.symbolSize - 1;
}

int32_t symbolTop(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t rung, int32_t side) {
    if (isVerticalSide(side)) {
        return sizes.verticalLineLength + (display.cellHeight - 1) * (rung - 1) + display.upperMargin;
    }
    // The rung line runs at rung * (cellHeight - 1) + upperMargin, and the symbol starts
    // wireOffset above it.
    return rung * (display.cellHeight - 1) - sizes.wireOffset + display.upperMargin;
}

int32_t symbolBottom(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t rung,
                     int32_t side) {
    return symbolTop(display, sizes, rung, side) + sizes.symbolSize - 1;
}

// Turns the unscrolled position into pane coordinates by subtracting the scroll offsets; the other
// boxes are built from this one.
PaneRect symbolBox(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t rung, int32_t side,
                   int32_t column, int32_t horizontalScroll, int32_t verticalScroll) {
    PaneRect box;
    box.left = symbolLeft(display, sizes, column, side) - horizontalScroll;
    box.top = symbolTop(display, sizes, rung, side) - verticalScroll;
    box.right = box.left + sizes.symbolSize - 1;
    box.bottom = box.top + sizes.symbolSize - 1;
    return box;
}

// The line touches the symbol without overlapping it and is exactly one line length long. Its
// thickness is 2 * widen + 1 pixels, so widen = 0 gives a single pixel row or column. Any end but
// kLeftTopEnd means right or bottom.
PaneRect lineBox(const SymbolSizeStructure& sizes, int32_t side, int32_t end, const PaneRect& symbolBox,
                 int32_t widen) {
    const bool leftTop = end == kLeftTopEnd;
    if (isVerticalSide(side)) {
        const int32_t x = symbolBox.left + sizes.wireOffset;
        const int32_t v = sizes.verticalLineLength;
        if (leftTop) return {x - widen, symbolBox.top - v, x + widen, symbolBox.top - 1};
        return {x - widen, symbolBox.bottom + 1, x + widen, symbolBox.bottom + v};
    }
    const int32_t y = symbolBox.top + sizes.wireOffset;
    const int32_t h = sizes.horizontalLineLength;
    if (leftTop) return {symbolBox.left - h, y - widen, symbolBox.left - 1, y + widen};
    return {symbolBox.right + 1, y - widen, symbolBox.right + h, y + widen};
}

PaneRect crossoverBox(const SymbolSizeStructure& sizes, int32_t markSize, const PaneRect& symbolBox) {
    PaneRect box;
    // The mark is centred on the last pixel of the right-hand line. An even size leans left and
    // up: size 6 covers 3 pixels before the centre and 2 after it.
    box.left = sizes.horizontalLineLength + symbolBox.right - markSize / 2;
    box.top = sizes.wireOffset + symbolBox.top - markSize / 2;
    box.right = box.left + markSize - 1;
    box.bottom = box.top + markSize - 1;
    return box;
}

PaneRect identifierBox(const FontOptions& style, int32_t side, int32_t end, const PaneRect& symbolBox) {
    // The style arrays hold vertical top, vertical bottom, horizontal left and horizontal right,
    // in that order.
    const int index = (isVerticalSide(side) ? 0 : 2) + (end == kLeftTopEnd ? 0 : 1);
    PaneRect box;
    box.left = symbolBox.left + style.xOffsets[index];
    box.top = symbolBox.top + style.yOffsets[index];
    box.right = box.left + style.widths[index] - 1;
    box.bottom = box.top + style.heights[index] - 1;
    return box;
}

PaneRect descriptionBox(int32_t layoutType, const SymbolSizeStructure& sizes, int32_t rung, int32_t side,
                        const DescriptionNeighbours& cells, const PaneRect& symbolBox, const PaneRect& previous) {
    const bool vertical = isVerticalSide(side);
    // The extent must come first, because the horizontal span depends on its heightDeficit. Only
    // top and bottom of previous can survive; left and right are always computed anew.
    const VerticalExtent extent = vertical
                                      ? verticalCellExtent(layoutType, sizes, rung, cells, symbolBox, previous)
                                      : horizontalCellExtent(layoutType, sizes, rung, cells, symbolBox, previous);
    const Span span = vertical ? verticalCellSpan(sizes, cells, symbolBox)
                               : horizontalCellSpan(sizes, cells, symbolBox, extent.heightDeficit);
    PaneRect box;
    box.left = span.start + 3;
    box.top = extent.top;
    box.right = span.start + span.extra + 2 * sizes.horizontalLineLength + span.adjust;
    box.bottom = extent.bottom;
    return box;
}

PaneRect inOrder(PaneRect rectangle) {
    if (rectangle.left > rectangle.right) std::swap(rectangle.left, rectangle.right);
    if (rectangle.top > rectangle.bottom) std::swap(rectangle.top, rectangle.bottom);
    return rectangle;
}

// Expects ordered corners; a negative amount shrinks the rectangle.
PaneRect grown(const PaneRect& rectangle, int32_t by) {
    return {rectangle.left - by, rectangle.top - by, rectangle.right + by, rectangle.bottom + by};
}

// Corners may come in any order, and a shared edge counts as overlap. Of two overlapping ranges
// the one that starts later starts inside the other, so testing both left edges is enough.
bool intersectRectShort(PaneRect a, PaneRect b) {
    a = inOrder(a);
    b = inOrder(b);
    const bool rowsOverlap = b.top <= a.bottom && b.bottom >= a.top;
    return rowsOverlap && (within(a.left, b.left, b.right) || within(b.left, a.left, a.right));
}

// Stricter than intersectRectShort: columns 0 to 10 and 10 to 20 do not meet here. Corners are not
// reordered, and a rectangle whose left equals its right, such as an unwidened vertical line,
// never meets anything.
bool rectanglesMeet(const PaneRect& a, const PaneRect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

} // namespace tr10::geometry
