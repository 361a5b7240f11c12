// The rectangles a cell owns in a pane (symbol box, connecting lines,
// description and identifier boxes, crossover mark) and their clip tests.
#pragma once

#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::geometry {

// Edges included; a box turned inside out (a narrow wire band) holds nothing.
inline bool holds(const PaneRect& box, int32_t x, int32_t y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// Side 0 is the vertical cell; every other side is treated as horizontal.
constexpr bool isVerticalSide(int32_t side) { return side == 0; }

enum CellEnd : int32_t { kLeftTopEnd = 0, kRightBottomEnd = 1 };

// Edges of a cell's symbol box before scrolling; right and bottom are inside.
int32_t symbolLeft(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t column, int32_t side);
int32_t symbolRight(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t column, int32_t side);
int32_t symbolTop(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t rung, int32_t side);
int32_t symbolBottom(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t rung, int32_t side);

PaneRect symbolBox(const DisplayStructure& display, const SymbolSizeStructure& sizes, int32_t rung, int32_t side,
                   int32_t column, int32_t horizontalScroll, int32_t verticalScroll);

// The connecting line at one end of a symbol box, widened by n on both sides
// of the wire.
PaneRect lineBox(const SymbolSizeStructure& sizes, int32_t side, int32_t end, const PaneRect& symbolBox,
                 int32_t widen);

// The mark x mark square on the grid point right of a horizontal cell; an
// even size puts its extra pixel right of and below the point.
PaneRect crossoverBox(const SymbolSizeStructure& sizes, int32_t markSize, const PaneRect& symbolBox);

// An identifier box (terminal id or wire number) of a text style.
PaneRect identifierBox(const FontOptions& style, int32_t side, int32_t end, const PaneRect& symbolBox);

// The symbol pointers of the cells that decide where a cell's description
// box lies, for cell (r, side, c) of a diagram with C columns.
struct DescriptionNeighbours {
    int32_t horizontal = 0;       // (r, 1, c)
    int32_t horizontalAbove = 0;  // (r - 1, 1, c); read only for r > 1
    int32_t vertical = 0;         // (r, 0, c)
    int32_t verticalNext = 0;     // (r, 0, c + 1); read only when c < C
    bool lastColumn = false;      // c is not below C
};

// The description box in text layout type 0 or 1; with any other type its
// top and bottom are those of `previous`.
PaneRect descriptionBox(int32_t layoutType, const SymbolSizeStructure& sizes, int32_t rung, int32_t side,
                        const DescriptionNeighbours& cells, const PaneRect& symbolBox, const PaneRect& previous);

// The rectangle with left <= right and top <= bottom.
PaneRect inOrder(PaneRect rectangle);
// The rectangle widened by `by` pixels on every side.
PaneRect grown(const PaneRect& rectangle, int32_t by);

// Edge-inclusive overlap of two rectangles, each put in order first.
bool intersectRectShort(PaneRect a, PaneRect b);

// The platform's rectangle intersection: right and bottom lie outside, so a
// rectangle without width or height meets nothing.
bool rectanglesMeet(const PaneRect& a, const PaneRect& b);

} // namespace tr10::geometry
