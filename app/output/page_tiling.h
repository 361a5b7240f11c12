// Cutting the print range of a diagram into a grid of pages: Individual pages
// of whole cells and Combined tiles of the picture, with the scale fit.
#pragma once

#include "app/output/page_geometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace output {

// One side of one printed page; a last rung or column of -1: nothing.
struct PageStartStop {
    int16_t firstRung = 0;
    int16_t lastRung = -1;
    int16_t firstColumn = 0;
    int16_t lastColumn = -1;
};
static_assert(sizeof(PageStartStop) == 8);

// Side 0 (between rungs) and side 1 (on a rung line) of one page.
using PageSides = std::array<PageStartStop, 2>;

// The grid of pages, page rows and columns counted from 1.
struct PageTable {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<PageSides> pages;  // row by row

    void resize(int32_t rowCount, int32_t columnCount);
    PageSides& at(int32_t row, int32_t column);
    const PageSides& at(int32_t row, int32_t column) const;
};

// The printed rungs R1..R2 and columns C1..C2.
struct PrintRange {
    int32_t firstRung = 1;
    int32_t lastRung = 0;
    int32_t firstColumn = 1;
    int32_t lastColumn = 0;
};

// Border and legend options of a page usage: 0 none; border 1 around the
// whole diagram, 2 each page; legend 1 bottom of the diagram, 2 each page.
struct PageRoom {
    int32_t pageWidth = 0;    // W, page pixels
    int32_t pageHeight = 0;   // H
    int32_t borderOption = 0;
    int32_t legendOption = 0;
    int32_t borderWidth = 0;   // b of the chosen border type
    int32_t legendHeight = 0;  // L

    int32_t b() const { return borderOption != 0 ? borderWidth : 0; }
    int32_t legend() const { return legendOption != 0 ? legendHeight : 0; }
};

struct PageCut {
    int32_t errCode = 0;  // 3: not one page row or column could be formed
    PageTable table;
};

inline constexpr int32_t kNoPageFits = 3;
inline constexpr int32_t kIndividualPages = 0;
inline constexpr int32_t kCombinedPages = 1;

// Rounds half to even, as the page arithmetic's conversions do.
inline int32_t RoundHalfEven(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

// W / s: the page's room in diagram pixels at the single-precision scale.
inline double PerScale(double pagePixels, float scale) { return pagePixels / static_cast<double>(scale); }

// Fills the last rung and column of a page's two sides (p side 0, q side 1)
// from their first ones: as many whole cells as fit in width by height.
void FitCellsOnPage(PageStartStop& p, PageStartStop& q, int32_t lastRung, int32_t lastColumn, int32_t width,
                    int32_t height, const CellMeasures& cells);

PageCut CutIndividualPages(const CellMeasures& cells, const PrintRange& range, const PageRoom& room, float scale);

int32_t CombinedColumnCount(const PageGeometry& geometry, const PrintRange& range, const PageRoom& room,
                            float scale);
int32_t CombinedRowCount(const PageGeometry& geometry, const PrintRange& range, const PageRoom& room, float scale);
PageCut CutCombinedPages(const PageGeometry& geometry, const PrintRange& range, const PageRoom& room, float scale);

// The room kept free at each side of a Combined page: the border's on
// every side or on the grid's outer sides only, and legendRoom at the bottom
// of pages that carry the legend.
struct PageMargins {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
PageMargins CombinedPageMargins(const PageRoom& room, int32_t legendRoom, int32_t row, int32_t column, int32_t rows,
                                int32_t columns);

// Where a Combined page's tile lies: the drawing offsets and clip rectangle.
struct CombinedTile {
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    PaneRect clip{};
};
CombinedTile CombinedPageTile(const CellMeasures& cells, const PrintRange& range, const PageRoom& room,
                              float scale, int32_t row, int32_t column, int32_t rows, int32_t columns);

// The largest scale from 1 down in steps of 0.01 at which the range is one
// page; the legend is left out once Individual pages fail with it.
float FitScale(const PageGeometry& geometry, const PrintRange& range, PageRoom room, int32_t pageUsage);

} // namespace output
