// Rungs and columns of window, diagram and page positions, the nearest cell
// part of a point, points kept in the diagram at 100 % and rectangle overlaps.

#include "engine/geometry/positions.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/geometry/display_geometry.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstdlib>

namespace tr10::geometry {
namespace {

using state::recordAt;

// Applied by indexWithSide to both symbol boxes before it compares them with the point.
constexpr int32_t kSideBoxWidening = 2;

int32_t scrollOf(const std::vector<int16_t>& scrolls, int32_t pane) {
    const int16_t* scroll = recordAt(scrolls, pane);
    // A pane missing from the table counts as unscrolled.
    return scroll ? *scroll : 0;
}

// The rung or column a position falls in; none for a cell size below 2.
std::optional<int32_t> indexAt(int32_t overlap, int32_t position, int32_t margin, int32_t cellSize) {
    // Cells repeat every cellSize - 1 pixels, so a size of 1 would divide by zero.
    if (cellSize < 2) return std::nullopt;
    // With overlap 10, position 250, margin 20 and cell size 61 this is 240 / 60 = 4. The sum is
    // formed in 64 bits so that it cannot overflow.
    return (int64_t{overlap} + position - margin) / (cellSize - 1);
}

// Rounds a started cell up: with cell size 61 a distance of 60 gives 1 and 61 gives 2, while 0
// gives 0. Unlike indexAt it answers 0, not nothing, for a size below 2.
int32_t countedInto(int32_t position, int32_t margin, int32_t cellSize) {
    if (cellSize < 2) return 0;
    const int32_t distance = position - margin;
    return distance / (cellSize - 1) + (distance % (cellSize - 1) != 0 ? 1 : 0);
}

// Keeps a coordinate between the minimum and the limit; the excess is set
// only when one of them applied.
int32_t keptWithin(int32_t value, int32_t minimum, int32_t limit, std::optional<int32_t>& excess) {
    // The minimum is tested first, so it also wins for a value below it when the limit is smaller
    // still. The excess keeps its sign: 5 against a minimum of 12 gives -7, and a value past the
    // limit gives a positive excess.
    if (value < minimum) {
        excess = value - minimum;
        return minimum;
    }
    if (value > limit) {
        excess = value - limit;
        return limit;
    }
    return value;
}

// The page-layout index of a position and whether it lies past the border
// part of its cell.
GridIndex pagePosition(int32_t position, int32_t cellSize, int32_t border, int32_t count) {
    // The callers have already turned away cell sizes below 2, which would divide by zero here.
    int32_t index = position / (cellSize - 1);
    const int32_t rest = position % cellSize;
    int32_t flag = 1;
    if (rest > 0) {
        flag = rest > border ? 1 : 0;
        ++index;
    }
    // The cap comes after the step to the next cell, so a position past the last cell still
    // reports the last one, with its flag unchanged.
    return {std::min(index, count), flag};
}

} // namespace

namespace {

// The rung (rows) or column at a window position, and the side whose symbol
// box, widened by 2, holds it or lies nearer: the boxes of the index's cells
// in column 1 (rows) or rung 1, the point on the first box's other edge.
GridIndex indexWithSide(int32_t pane, int32_t position, int32_t scroll, bool rows) {
    if (!hasPaneGeometry(pane)) return {};
    const PaneGeometry geometry = paneGeometry(pane);
    const DisplayStructure& d = geometry.display;
    // The scroll is added to the position, which is why the symbol boxes below are asked for with
    // scroll 0.
    const int32_t at = position + scroll;
    const std::optional<int32_t> found = rows ? indexAt(d.overlap, at, d.upperMargin, d.cellHeight)
                                              : indexAt(d.overlap, at, d.leftMargin, d.cellWidth);
    if (!found) return {};
    const GridSize grid = diagramGridSize();
    // Only the upper end is capped; a position far enough before the first cell gives an index of
    // 0 or less.
    const int32_t index = std::min(*found, rows ? grid.rungs : grid.columns);
    const auto sideBox = [&](int32_t side) {
        return grown(rows ? symbolBox(d, geometry.sizes, index, side, 1, 0, 0)
                          : symbolBox(d, geometry.sizes, 1, side, index, 0, 0),
                     kSideBoxWidening);
    };
    const PaneRect first = sideBox(0), second = sideBox(1);
    // The coordinate across the search is put on the first box's own edge, so only the wanted
    // coordinate decides whether that box holds the point.
    const int32_t x = rows ? first.left : at, y = rows ? at : first.top;
    if (holds(first, x, y)) return {index, 0};
    const int32_t toSecond = rows ? second.top - at : second.left - at;
    const int32_t toFirst = rows ? first.bottom - at : first.right - at;
    // Between the boxes the nearer edge decides, and a tie stays with side 0. With the first box
    // ending at 120 and the second starting at 160, 145 is 25 and 15 away and gives side 1, while
    // 140 gives side 0.
    const bool secondSide = holds(second, x, y) || std::abs(toSecond) < std::abs(toFirst);
    return {index, secondSide ? 1 : 0};
}

} // namespace

GridIndex rungFromY(int32_t pane, int32_t y, int32_t verticalScroll) {
    return indexWithSide(pane, y, verticalScroll, true);
}

GridIndex columnFromX(int32_t pane, int32_t x, int32_t horizontalScroll) {
    return indexWithSide(pane, x, horizontalScroll, false);
}

int32_t rungFromDiagramY(int32_t y) {
    if (!hasPaneGeometry(kPaneFirst)) return 0;
    const DisplayStructure& d = paneGeometry(kPaneFirst).display;
    return countedInto(y, d.upperMargin, d.cellHeight);
}

int32_t columnFromDiagramX(int32_t x) {
    if (!hasPaneGeometry(kPaneFirst)) return 0;
    const DisplayStructure& d = paneGeometry(kPaneFirst).display;
    return countedInto(x, d.leftMargin, d.cellWidth);
}

std::optional<PointReference> pointReference(bool useGiven, int32_t pane, int32_t x, int32_t y,
                                             int32_t horizontalScroll, int32_t verticalScroll, const GridCell& given) {
    const std::optional<GridGeometry> grid = paneGridGeometry(pane);
    if (!grid) return std::nullopt;
    const int32_t diagramX = x + horizontalScroll, diagramY = y + verticalScroll;
    // A given cell is used as it is, without a search or a check against the grid, so only the
    // search can end without a cell.
    const std::optional<GridCell> cell = useGiven ? given : nearestCellPart(*grid, diagramX, diagramY);
    if (!cell) return std::nullopt;
    return PointReference{*cell, offsetFromCell(*grid, *cell, diagramX, diagramY)};
}

// Finds the cell under the point in the pane, measures the point from that cell, divides the
// distance by the pane's zoom and adds it to the start of the same cell in the reference pane. The
// rectangle is then centred on that point and pushed back inside the diagram.
DiagramPosition diagramPosition(int32_t pane, int32_t x, int32_t y, const PaneRect& rectangle, int32_t minimumX,
                                int32_t minimumY) {
    // Both geometries are needed: the pane's to read the point, the reference pane's to place it.
    if (!hasPaneGeometry(pane) || !hasPaneGeometry(kPaneReference)) return {};
    const state::PaneTables& panes = state::panes();
    const int32_t horizontalScroll = scrollOf(panes.horizontalScrolls, pane);
    const int32_t verticalScroll = scrollOf(panes.verticalScrolls, pane);
    const int32_t column = columnFromX(pane, x, horizontalScroll).index;
    const int32_t rung = rungFromY(pane, y, verticalScroll).index;
    const GridSize grid = diagramGridSize();
    DiagramPosition position;
    // The range is the cell with its neighbours, cut off at the grid: column 1 of 12 gives 1 to 2,
    // column 12 gives 11 to 12.
    position.firstColumn = std::max(1, column - 1);
    position.lastColumn = std::min(grid.columns, column + 1);
    position.firstRung = std::max(1, rung - 1);
    position.lastRung = std::min(grid.rungs, rung + 1);

    const PaneGeometry here = paneGeometry(pane);
    const PaneGeometry full = paneGeometry(kPaneReference);
    const long double zoom = here.zoom;
    // The vertical scroll is taken off the symbol's top here, while the horizontal scroll is added
    // to x below; both bring point and symbol into the same coordinates.
    const int32_t top = symbolTop(here.display, here.sizes, rung, 0) - verticalScroll;
    const int32_t left = symbolLeft(here.display, here.sizes, column, 0);
    const int32_t y100 = roundHalfEven((static_cast<long double>(y) - top + here.sizes.verticalLineLength) / zoom);
    const int32_t x100 = roundHalfEven(
        (static_cast<long double>(horizontalScroll) + x + here.display.leftMargin - left - here.origin) / zoom);
    const DisplayStructure& d = full.display;
    const int32_t width = rectangle.right - rectangle.left, height = rectangle.bottom - rectangle.top;
    // Cells before this one take cellWidth - 1 pixels each, so column 3 at width 61 starts 120
    // further on. The limit leaves minimumX free on the far side too: total width 1000, rectangle
    // width 100 and minimum 10 give 890.
    position.x = keptWithin(x100 + full.origin + (d.cellWidth - 1) * (column - 1) - width / 2, minimumX,
                            d.totalWidth + rectangle.left - minimumX - rectangle.right, position.xExcess);
    position.y = keptWithin(y100 + full.origin + (d.cellHeight - 1) * (rung - 1) - height / 2, minimumY,
                            d.totalHeight + rectangle.top - minimumY - rectangle.bottom, position.yExcess);
    return position;
}

GridIndex rungNumberFromY(int32_t pane, int32_t y) {
    if (!hasPaneGeometry(pane)) return {};
    const int32_t height = paneGeometry(pane).display.cellHeight;
    if (height < 2) return {};
    return pagePosition(y, height, height - horizontalCellUpperHeight(pane), diagramGridSize().rungs);
}

GridIndex columnNumberFromX(int32_t pane, int32_t x) {
    if (!hasPaneGeometry(pane)) return {};
    const int32_t leftWidth = verticalCellLeftWidth(pane), rightWidth = verticalCellRightWidth(pane);
    const int32_t width = paneGeometry(pane).display.cellWidth;
    const int32_t columns = diagramGridSize().columns;
    if (width < 2) return {};
    // The first column is longer by the left width. With left width 10, right width 30 and cell
    // width 61, x = 71 is still column 1, while x = 72 goes on as 62 and gives column 2, flag 0.
    if (x > leftWidth + width) return pagePosition(x - leftWidth, width, rightWidth, columns);
    return {std::min(1, columns), x > rightWidth + leftWidth + 1 ? 1 : 0};
}

// Element 0 is never read, so the array needs count + 1 elements and 0 is free to mean no overlap.
// A null list also gives 0.
int32_t overlappedRectangle(const PaneRect* rectangles, int32_t count) {
    for (int32_t i = 1; rectangles && i <= count; ++i) {
        for (int32_t j = i + 1; j <= count; ++j) {
            if (rectanglesMeet(grown(rectangles[i], 1), rectangles[j])) return i;
        }
    }
    return 0;
}

// The shrinking helps only if the rectangle is itself an element of the list. Otherwise the
// overlap never changes, and the loop runs until the rectangle is empty; an overlap between two
// other elements has the same effect.
void moveToLastValidPoint(int32_t direction, const PaneRect* rectangles, PaneRect& rectangle, int32_t count) {
    // Without this check any other direction would fall into the default case and move the left
    // edge.
    if (direction < 1 || direction > 4) return;
    while (rectangle.left < rectangle.right && rectangle.top < rectangle.bottom &&
           overlappedRectangle(rectangles, count) != 0) {
        switch (direction) {
        case 1: ++rectangle.top; break;
        case 2: --rectangle.bottom; break;
        case 3: --rectangle.right; break;
        default: ++rectangle.left; break;
        }
    }
}

} // namespace tr10::geometry
