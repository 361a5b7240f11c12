// Individual pages: the print range cut greedily into page columns and page
// rows of whole cells, so that every cell appears unclipped on some page.

#include "app/output/page_tiling.h"

#include <algorithm>

namespace output {
namespace {

int16_t cappedEnd(int32_t first, int32_t room, int32_t need, int32_t pitch, int32_t limit) {
    const int32_t cells = pitch > 0 ? (room - need) / pitch : 0;
    return static_cast<int16_t>(std::min(first + cells, limit));
}

// Side 1 (q), the cell on a rung line.
void fitRungLineSide(const PageStartStop& p, PageStartStop& q, int32_t lastRung, int32_t lastColumn,
                     int32_t width, int32_t height, const CellMeasures& cells) {
    if (q.firstRung < 1 || q.firstRung > lastRung) return;
    const int32_t widthNeed = p.firstColumn == q.firstColumn ? cells.leftWidth + cells.cellWidth : cells.cellWidth;
    const int32_t heightNeed = p.firstRung == q.firstRung ? cells.lowerHeight + cells.cellHeight
                                                          : cells.upperHeight + cells.lowerHeight + 1;
    if (height < heightNeed || width < widthNeed) return;
    q.lastRung = cappedEnd(q.firstRung, height, heightNeed, cells.cellHeight - 1, lastRung);
    q.lastColumn = cappedEnd(q.firstColumn, width, widthNeed, cells.cellWidth - 1, lastColumn);
}

// Side 0 (p), the cell between a rung and the one above.
void fitBetweenRungsSide(PageStartStop& p, const PageStartStop& q, int32_t lastRung, int32_t lastColumn,
                         int32_t width, int32_t height, const CellMeasures& cells) {
    if (p.firstRung < 1 || p.firstRung > lastRung) {
        p.firstRung = 0;
        return;
    }
    const int32_t heightNeed = cells.cellHeight + (q.firstRung < p.firstRung ? cells.upperHeight : 0);
    const int32_t widthNeed = q.firstColumn < p.firstColumn ? cells.rightWidth + cells.cellWidth
                                                            : cells.leftWidth + cells.rightWidth + 1;
    if (height < heightNeed || width < widthNeed) return;
    p.lastRung = cappedEnd(p.firstRung, height, heightNeed, cells.cellHeight - 1, lastRung);
    p.lastColumn = cappedEnd(p.firstColumn, width, widthNeed, cells.cellWidth - 1, lastColumn);
}

// One strip of pages along one axis: page columns (across) or page rows.
struct PageStrip {
    int16_t PageStartStop::*first = &PageStartStop::firstColumn;
    int16_t PageStartStop::*last = &PageStartStop::lastColumn;
};

PageSides stripStart(const PrintRange& range) {
    const PageStartStop start{static_cast<int16_t>(range.firstRung), -1, static_cast<int16_t>(range.firstColumn), -1};
    return {start, start};
}

// The next page of the strip starts each side after the previous one's last
// cell; a side that had nothing keeps the start 0.
PageSides nextStart(const PageSides& previous, const PrintRange& range, const PageStrip& strip) {
    PageSides next = stripStart(range);
    for (size_t side = 0; side < 2; ++side) {
        const int16_t last = previous[side].*strip.last;
        next[side].*strip.first = static_cast<int16_t>(last == -1 ? 0 : last + 1);
    }
    return next;
}

// A side that got nothing, or starts past the range's end (FitCellsOnPage
// only caps its last cell).
bool printsNothing(const PageStartStop& side, const PageStrip& strip) {
    return side.*strip.last == -1 || side.*strip.last < side.*strip.first;
}

bool sameStarts(const PageSides& a, const PageSides& b, const PageStrip& strip) {
    return a[0].*strip.first == b[0].*strip.first && a[1].*strip.first == b[1].*strip.first;
}

// The pages of one strip; a page whose two sides both print nothing ends it.
// On a page too small for one side's cells that side restarts at 0; starts
// that repeat, or more pages than twice the strip's cells, would cut for
// ever, so they end it too.
std::vector<PageSides> cutStrip(const CellMeasures& cells, const PrintRange& range, int32_t width, int32_t height,
                                const PageStrip& strip) {
    const bool across = strip.first == &PageStartStop::firstColumn;
    const int32_t span = across ? range.lastColumn - range.firstColumn : range.lastRung - range.firstRung;
    const size_t pageLimit = 2 * static_cast<size_t>(std::max(span, 0) + 2);
    std::vector<PageSides> pages;
    PageSides page = stripStart(range);
    while (pages.size() < pageLimit) {
        FitCellsOnPage(page[0], page[1], range.lastRung, range.lastColumn, width, height, cells);
        if (printsNothing(page[0], strip) && printsNothing(page[1], strip)) break;
        pages.push_back(page);
        const PageSides next = nextStart(page, range, strip);
        if (sameStarts(next, page, strip)) break;
        page = next;
    }
    return pages;
}

} // namespace

void FitCellsOnPage(PageStartStop& p, PageStartStop& q, int32_t lastRung, int32_t lastColumn, int32_t width,
                    int32_t height, const CellMeasures& cells) {
    p.lastRung = p.lastColumn = q.lastRung = q.lastColumn = -1;
    if (p.firstRung > lastRung && q.firstRung > lastRung) return;
    if (p.firstColumn > lastColumn && q.firstColumn > lastColumn) return;
    fitRungLineSide(p, q, lastRung, lastColumn, width, height, cells);
    fitBetweenRungsSide(p, q, lastRung, lastColumn, width, height, cells);
}

PageCut CutIndividualPages(const CellMeasures& cells, const PrintRange& range, const PageRoom& room, float scale) {
    const int32_t b = room.b();
    const int32_t columnWidth = RoundHalfEven(PerScale(room.pageWidth - (room.borderOption == 2 ? 2 * b : 0), scale));
    const int32_t rowHeight = RoundHalfEven(PerScale(room.pageHeight - (room.legendOption == 2 ? room.legend() : 0) -
                                                (room.borderOption == 2 ? 2 * b : 0),
                                            scale));
    const std::vector<PageSides> columns =
        cutStrip(cells, range, columnWidth, RoundHalfEven(PerScale(room.pageHeight, scale)), PageStrip{});
    const std::vector<PageSides> rows = cutStrip(cells, range, RoundHalfEven(PerScale(room.pageWidth, scale)), rowHeight,
                                                 PageStrip{&PageStartStop::firstRung, &PageStartStop::lastRung});
    PageCut cut;
    if (columns.empty() || rows.empty()) {
        cut.errCode = kNoPageFits;
        return cut;
    }
    cut.table.resize(static_cast<int32_t>(rows.size()), static_cast<int32_t>(columns.size()));
    for (int32_t i = 1; i <= cut.table.rows; ++i) {
        for (int32_t j = 1; j <= cut.table.columns; ++j) {
            for (size_t side = 0; side < 2; ++side) {
                const PageStartStop& rung = rows[i - 1][side];
                const PageStartStop& column = columns[j - 1][side];
                cut.table.at(i, j)[side] = {rung.firstRung, rung.lastRung, column.firstColumn, column.lastColumn};
            }
        }
    }
    return cut;
}

} // namespace output
