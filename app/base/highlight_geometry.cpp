// The highlighted block's pixel rectangle: the bounds of its corner cells'
// boxes and connecting-line strips.

#include "app/base/cell_sides.h"
#include "app/base/highlight_geometry.h"

#include "app/base/pane_buffers.h"

#include <vector>

namespace shell {
namespace {

constexpr size_t kRectanglesPerCell = 8;

struct Cell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// The upper-left and lower-right cell of each side the block holds, the rung
// cells first; (r, c) is the block's first cell, n its rows, k its column offset.
std::vector<Cell> cornerCells(const HighlightArea& area, Cell first) {
    const int32_t r = first.rung, c = first.column, n = area.rows, k = area.columnOffset;
    const int32_t c0 = area.side0CellsPerRow, c1 = area.side1CellsPerRow;
    std::vector<Cell> cells;
    if (first.side == shell::kRungSide) {
        if (c1 > 0) {
            cells.push_back({r, shell::kRungSide, c});
            cells.push_back({r + (c0 > 0 ? (n - 1) / 2 : n - 1), shell::kRungSide, c + c1 - 1});
        }
        if (c0 > 0) {
            cells.push_back({r + 1, shell::kColumnSide, c + k});
            cells.push_back({r + n / 2, shell::kColumnSide, c + c0 + k - 1});
        }
    } else {
        if (c1 > 0) {
            cells.push_back({r, shell::kRungSide, c - k});
            cells.push_back({r + n / 2 - 1, shell::kRungSide, c + c1 - k - 1});
        }
        if (c0 > 0) {
            cells.push_back({r, shell::kColumnSide, c});
            cells.push_back({r + (c1 > 0 ? (n - 1) / 2 : n - 1), shell::kColumnSide, c + c0 - 1});
        }
    }
    return cells;
}

// A cell's symbol box, its description box when asked, and the strips of its two connecting lines.
std::vector<PaneRect> cellRectangles(const DisplayStructure& display, const SymbolSizeStructure& sizes, Cell cell,
                                     bool withDescription) {
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, cell.rung, cell.side, cell.column, &box, 0, 0);
    std::vector<PaneRect> rectangles{box};
    if (withDescription) {
        PaneRect description{};
        GETDESCBOXXY(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), &sizes, cell.rung, cell.side, cell.column, &box,
                     &description);
        rectangles.push_back(description);
    }
    const int32_t h = sizes.horizontalLineLength, v = sizes.verticalLineLength;
    if (cell.side == shell::kRungSide) {
        rectangles.push_back({box.left - h, box.top, box.left, box.top});
        rectangles.push_back({box.right, box.bottom, box.right + h, box.bottom});
    } else {
        rectangles.push_back({box.left, box.top - v, box.right, box.top});
        rectangles.push_back({box.left, box.bottom, box.right, box.bottom + v});
    }
    return rectangles;
}

void setRect(int32_t (&target)[4], const PaneRect& rect) {
    target[0] = rect.left;
    target[1] = rect.top;
    target[2] = rect.right;
    target[3] = rect.bottom;
}

} // namespace

void CalcHighlightAreaGeometry(int32_t pane, HighlightArea& area, int32_t fromEngine, int32_t withDescriptions) {
    if (pane != 0 && pane != 1) return;
    Cell first{area.firstRung, area.firstSide, area.firstColumn};
    if (fromEngine != 0) GETHIGHLIGHTEDAREAUPPERLEFT(0, &first.rung, &first.side, &first.column);
    if (first.rung == 0 || first.column == 0) return;
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, pane);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    // Eight places a cell, 1-based; a place no rectangle fills stays empty and is skipped.
    std::vector<PaneRect> rectangles(1);
    for (const Cell& cell : cornerCells(area, first)) {
        std::vector<PaneRect> own = cellRectangles(display, sizes, cell, withDescriptions != 0);
        own.resize(kRectanglesPerCell);
        rectangles.insert(rectangles.end(), own.begin(), own.end());
    }
    if (rectangles.size() == 1) return;
    PaneRect bounds = BoundingRect(rectangles, static_cast<int32_t>(rectangles.size() - 1));
    ++bounds.right;
    ++bounds.bottom;
    setRect(area.areaRects[pane], bounds);
    setRect(area.outlineRects[pane], bounds);
    setRect(area.outlineExtensions[pane], PaneRect{});
    area.rungMoveOffset = 0;
    area.columnMoveOffset = 0;
}

} // namespace shell
