// Rungs and columns of positions: of window and diagram coordinates with the
// side they lean to, of the main program's page layout, the cell part nearest
// to a point, a point kept inside the diagram at 100 %, and overlaps of a
// list of rectangles.
#pragma once

#include "engine/geometry/hit_testing.h"
#include "tr10/pane_records.h"

#include <cstdint>
#include <optional>

namespace tr10::geometry {

// The rung (column) at a window y (x) of pane 0..2, at most the number of
// rungs (columns), without a lower limit, and the side whose symbol box lies
// nearer to it. 0 for another pane or a cell size below 2.
struct GridIndex {
    int32_t index = 0;
    int32_t side = 0;
};
GridIndex rungFromY(int32_t pane, int32_t y, int32_t verticalScroll);
GridIndex columnFromX(int32_t pane, int32_t x, int32_t horizontalScroll);

// The rung (column) of an unscrolled diagram y (x) in pane 0's geometry,
// counting a position past a cell's last pixel into the next one.
int32_t rungFromDiagramY(int32_t y);
int32_t columnFromDiagramX(int32_t x);

// The cell part nearest to a window point of pane 0..2 (or the given cell,
// with useGiven) and the point's offset from its symbol box at 100 %; none
// when no cell part is near.
struct PointReference {
    GridCell cell;
    PointOffset offset;
};
std::optional<PointReference> pointReference(bool useGiven, int32_t pane, int32_t x, int32_t y,
                                             int32_t horizontalScroll, int32_t verticalScroll, const GridCell& given);

// A point of a pane at 100 %, with a rectangle of the given size kept in the
// diagram; the excess is set only when a limit applied.
struct DiagramPosition {
    int32_t firstColumn = 0, firstRung = 0, lastColumn = 0, lastRung = 0;
    int32_t x = 0, y = 0;
    std::optional<int32_t> xExcess, yExcess;
};
DiagramPosition diagramPosition(int32_t pane, int32_t x, int32_t y, const PaneRect& rectangle, int32_t minimumX,
                                int32_t minimumY);

// The rung (column) of a position in the page layout, and whether it lies
// in the upper (right) part of its cell.
GridIndex rungNumberFromY(int32_t pane, int32_t y);
GridIndex columnNumberFromX(int32_t pane, int32_t x);

// The first i of rectangles 1..count (from element 0) that, widened by one
// pixel, meets a later one; 0 when none does.
int32_t overlappedRectangle(const PaneRect* rectangles, int32_t count);

// Moves one edge of the rectangle a pixel at a time (direction 1 its top
// down, 2 its bottom up, 3 its right edge left, 4 its left edge right) while
// the list overlaps, stopping once the rectangle is empty.
void moveToLastValidPoint(int32_t direction, const PaneRect* rectangles, PaneRect& rectangle, int32_t count);

} // namespace tr10::geometry
