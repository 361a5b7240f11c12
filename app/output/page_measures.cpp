// Measures of pages that the preview may ask for: the largest scale for one
// cell, which parts of a cell a page is too small for, a page's size in
// pixels and the cells a scrolled rectangle may show.

#include "app/output/page_layout.h"

#include <algorithm>

namespace output {
namespace {

constexpr int32_t kCellRoom = 25;         // pixels kept each way around one cell
constexpr int32_t kEstimateSlack = 3;     // extra cells each way of an estimate

// Pixels that count cells span when neighbours share one pixel.
int32_t spanPixels(int32_t first, int32_t last, int32_t cellSize) {
    if (last < first) return 0;
    return cellSize + (last - first) * (cellSize - 1);
}

// The first and last of one axis over both sides that print something.
std::array<int32_t, 2> sidesSpan(const PageStartStop& p, const PageStartStop& q, int16_t PageStartStop::*first,
                                 int16_t PageStartStop::*last) {
    std::array<int32_t, 2> span{INT32_MAX, -1};
    for (const PageStartStop* side : {&p, &q}) {
        if (side->*last == -1) continue;
        span[0] = std::min<int32_t>(span[0], side->*first);
        span[1] = std::max<int32_t>(span[1], side->*last);
    }
    return span;
}

int32_t estimateFirst(int32_t pixel, int32_t pitch) { return std::max(1, pixel / pitch + 1 - kEstimateSlack); }

int32_t estimateLast(int32_t pixel, int32_t pitch, int32_t limit) {
    return std::min(limit, pixel / pitch + 1 + kEstimateSlack);
}

} // namespace

float PageLayout::LargestCellScale() const {
    const CellMeasures cells = m_geometry.measures();
    const PageRoom page = room(m_inputs.borderOption, m_inputs.legendOption);
    const double width = cells.cellWidth + cells.leftWidth + kCellRoom;
    const double height = cells.cellHeight + cells.lowerHeight + kCellRoom;
    for (float scale = 2.0f; scale > 0.0f; scale -= 0.01f) {
        if (width * scale <= page.pageWidth - page.b() &&
            height * scale <= page.pageHeight - page.b() - page.legend()) {
            return scale;
        }
    }
    return 0.0f;
}

int32_t PageLayout::PageTooSmallBits(int32_t borderFlag, int32_t borderWidth, int32_t legendFlag,
                                     float scale) const {
    const CellMeasures cells = m_geometry.measures();
    const int32_t b = borderFlag != 0 ? borderWidth : 0;
    const double width = m_inputs.pageWidth - 2 * b;
    const double height = m_inputs.pageHeight - (legendFlag != 0 ? m_inputs.legendHeight : 0) - 2 * b;
    const double s = scale;
    int32_t bits = 0;
    if (width < cells.cellWidth * s) bits |= 1;
    if (width < (cells.leftWidth + cells.rightWidth + 1) * s) bits |= 2;
    if (height < (cells.upperHeight + cells.lowerHeight + 1) * s) bits |= 4;
    if (height < cells.cellHeight * s) bits |= 8;
    return bits;
}

std::array<int32_t, 2> PageLayout::PagePixelSize(const PageStartStop& p, const PageStartStop& q,
                                                 float scale) const {
    const CellMeasures cells = m_geometry.measures();
    const auto columns = sidesSpan(p, q, &PageStartStop::firstColumn, &PageStartStop::lastColumn);
    const auto rungs = sidesSpan(p, q, &PageStartStop::firstRung, &PageStartStop::lastRung);
    const double s = scale;
    return {RoundHalfEven(spanPixels(columns[0], columns[1], cells.cellWidth) * s),
            RoundHalfEven(spanPixels(rungs[0], rungs[1], cells.cellHeight) * s)};
}

PageStartStop EstimateCellRange(int32_t x, int32_t y, const PaneRect& rectangle, int32_t cellWidth,
                                int32_t cellHeight, int32_t rungLimit, int32_t columnLimit) {
    const int32_t columnPitch = std::max(cellWidth - 1, 1);
    const int32_t rungPitch = std::max(cellHeight - 1, 1);
    return PageStartStop{static_cast<int16_t>(estimateFirst(y + rectangle.top, rungPitch)),
                         static_cast<int16_t>(estimateLast(y + rectangle.bottom, rungPitch, rungLimit)),
                         static_cast<int16_t>(estimateFirst(x + rectangle.left, columnPitch)),
                         static_cast<int16_t>(estimateLast(x + rectangle.right, columnPitch, columnLimit))};
}

} // namespace output
