// Positions in a pane's geometry: which cell part lies nearest to a point,
// and where the point lies from that cell's symbol box at 100 %.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <optional>

namespace tr10::geometry {

// A pane's geometry at its zoom, for a grid of rungs x columns.
struct GridGeometry {
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    float zoom;
    int32_t rungs;
    int32_t columns;
};

// The grid of pane 0, 1 or 2 (100 %) at its zoom; none for another pane.
std::optional<GridGeometry> paneGridGeometry(int32_t pane);

struct GridCell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// The cell part nearest to a point of unscrolled pane pixels. Only the rungs
// and columns next to the ones the point falls in are searched; the distance
// to a cell is the horizontal plus the vertical distance to its symbol box
// widened by one pixel, and the first of equally near cells wins (rung by
// rung, column by column, side 0 first). None when no cell lies nearer than
// 32000 pixels or the geometry has no cell size.
std::optional<GridCell> nearestCellPart(const GridGeometry& grid, int32_t x, int32_t y);

struct PointOffset {
    int32_t x = 0;
    int32_t y = 0;
};

// The point's distance from the top-left corner of the cell's symbol box,
// divided by the zoom and rounded: the same distance at 100 %.
PointOffset offsetFromCell(const GridGeometry& grid, const GridCell& cell, int32_t x, int32_t y);

} // namespace tr10::geometry
