// The nearest cell part to a point and the point's offset from it.

#include "engine/geometry/hit_testing.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace tr10::geometry {
namespace {

// Distances must be below this to count, so a point this far or farther from every box tried finds
// no cell.
constexpr int64_t kFarthest = 32000;

// Distance along one axis to the closed range [low, high]; 0 inside it.
int64_t distanceTo(int64_t value, int64_t low, int64_t high) {
    if (value >= low && value <= high) return 0;
    return std::min(std::abs(value - low), std::abs(value - high));
}

// The rung or column the position falls in, from the cell size along that axis.
std::optional<int32_t> estimatedIndex(int32_t position, int32_t overlap, int32_t margin, int32_t cellSize) {
    // Summed in long double, so large coordinates cannot overflow. With overlap 0, margin 10 and
    // cell size 51, position 120 gives 110 / 50, truncated to 2. A cell size of 1 makes the
    // divisor 0 and yields no index.
    return divideRoundedOperands(static_cast<long double>(overlap) + position - margin,
                                 static_cast<long double>(cellSize) - 1);
}

// Both ends are included; first greater than last means nothing to search.
struct SearchRange {
    int32_t first;
    int32_t last;
};

// One neighbour each way makes up for an estimate that is off by one. Of 10 rungs, estimate 1
// searches 1..2, while estimate 12 gives 11..10, which is empty.
SearchRange around(int32_t estimate, int32_t count) {
    return {std::max(estimate - 1, 1), std::min(estimate + 1, count)};
}

} // namespace

std::optional<GridGeometry> paneGridGeometry(int32_t pane) {
    if (!hasPaneGeometry(pane)) return std::nullopt;
    const PaneGeometry geometry = paneGeometry(pane);
    const GridSize grid = diagramGridSize();
    return GridGeometry{geometry.display, geometry.sizes, geometry.zoom, grid.rungs, grid.columns};
}

// Estimates the rung and column by division, then measures the real symbol boxes around that
// estimate, at most 3 x 3 cells with two sides each, and keeps the closest.
std::optional<GridCell> nearestCellPart(const GridGeometry& grid, int32_t x, int32_t y) {
    const DisplayStructure& display = grid.display;
    const std::optional<int32_t> column = estimatedIndex(x, display.overlap, display.leftMargin, display.cellWidth);
    const std::optional<int32_t> rung = estimatedIndex(y, display.overlap, display.upperMargin, display.cellHeight);
    if (!column || !rung) return std::nullopt;
    const SearchRange rungs = around(*rung, grid.rungs);
    const SearchRange columns = around(*column, grid.columns);
    std::optional<GridCell> nearest;
    int64_t best = kFarthest;
    for (int32_t r = rungs.first; r <= rungs.last; ++r) {
        for (int32_t c = columns.first; c <= columns.last; ++c) {
            for (int32_t side = 0; side <= 1; ++side) {
                const PaneRect box = symbolBox(display, grid.sizes, r, side, c, 0, 0);
                // The horizontal and vertical distances are added, not combined as a diagonal.
                // Each box is widened by one pixel: for a box from 10 to 20, x = 21 still counts
                // as 0 and x = 25 as 4.
                const int64_t distance = distanceTo(x, int64_t{box.left} - 1, int64_t{box.right} + 1) +
                                         distanceTo(y, int64_t{box.top} - 1, int64_t{box.bottom} + 1);
                // Strictly less, so on a tie the first box met stays: lower rung, then lower
                // column, then side 0.
                if (distance < best) {
                    best = distance;
                    nearest = GridCell{r, side, c};
                }
            }
        }
    }
    return nearest;
}

PointOffset offsetFromCell(const GridGeometry& grid, const GridCell& cell, int32_t x, int32_t y) {
    const PaneRect box = symbolBox(grid.display, grid.sizes, cell.rung, cell.side, cell.column, 0, 0);
    const long double zoom = grid.zoom;
    // Dividing by the zoom turns pane pixels into 100 % units: 30 pixels right of the box at zoom
    // 1.5 give 20. Points left of or above the box give negative offsets, and halves go to even,
    // so 2.5 becomes 2.
    return {roundHalfEven((static_cast<long double>(x) - box.left) / zoom),
            roundHalfEven((static_cast<long double>(y) - box.top) / zoom)};
}

} // namespace tr10::geometry
