// The thumbnail grid of the page overview, its scroll bars, hit-testing,
// the zoom steps and the automatic fit.

#include "app/output/page_overview_layout.h"

#include "app/output/page_tiling.h"

#include <algorithm>

namespace output {

namespace overview_layout {

constexpr int32_t kCombinedGap = -1;
constexpr int32_t kIndividualGap = 3;
constexpr float kZoomButtonStep = 0.1f;
constexpr float kFitStep = 0.01f;
constexpr int32_t kLeastPercent = 5;
constexpr int32_t kMostPercent = 100;

// The gap lies only between neighbours: three thumbnails of 100 pixels span 2 x 99 + 100 = 298
// with gap -1, and 2 x 103 + 100 = 306 with gap 3.
int32_t total(int32_t count, int32_t size, int32_t gap) { return (count - 1) * (size + gap) + size; }

float withinZoomLimits(float zoom) { return std::clamp(zoom, kMinimumOverviewZoom, kMaximumOverviewZoom); }

} // namespace overview_layout

namespace ol = overview_layout;

QRect ThumbnailGrid::ThumbnailRect(int32_t row, int32_t column, QPoint scroll) const {
    // Row and column count from 1, so page (1, 1) starts at the origin when unscrolled. Column 3
    // with width 100, gap 3 and scroll 50 starts at 2 x 103 - 50 = 156.
    const int32_t x = (column - 1) * (width + gap) - scroll.x();
    const int32_t y = (row - 1) * (height + gap) - scroll.y();
    return QRect(x, y, width, height);
}

int32_t ThumbnailGrid::ThumbnailVisibility(int32_t row, int32_t column, QPoint scroll, QSize view) const {
    const QRect thumbnail = ThumbnailRect(row, column, scroll);
    // The view starts at (0, 0) because ThumbnailRect has already taken the scroll off.
    const QRect shown(QPoint(0, 0), view);
    if (shown.contains(thumbnail)) return 2;
    return shown.intersects(thumbnail) ? 1 : 0;
}

int32_t ThumbnailGrid::PageAtPoint(QPoint point, QPoint scroll, int32_t& row, int32_t& column) const {
    // Combined thumbnails overlap by one pixel, and the scan order gives that shared line to the
    // page with the lower row or column. A point in the gap between Individual pages hits none.
    for (int32_t i = 1; i <= rows; ++i) {
        for (int32_t j = 1; j <= columns; ++j) {
            if (!ThumbnailRect(i, j, scroll).contains(point)) continue;
            row = i;
            column = j;
            return (i - 1) * columns + j;
        }
    }
    return 0;
}

ThumbnailGrid MakeThumbnailGrid(int32_t pageWidth, int32_t pageHeight, float zoom, int32_t pageUsage, int32_t rows,
                                int32_t columns) {
    ThumbnailGrid grid;
    grid.rows = rows;
    grid.columns = columns;
    // The size is rounded first and the totals are built from it, so the last thumbnail ends
    // exactly at the total.
    grid.width = RoundHalfEven(static_cast<double>(pageWidth) * static_cast<double>(zoom));
    grid.height = RoundHalfEven(static_cast<double>(pageHeight) * static_cast<double>(zoom));
    grid.gap = pageUsage == kCombinedPages ? ol::kCombinedGap : ol::kIndividualGap;
    grid.totalWidth = ol::total(columns, grid.width, grid.gap);
    grid.totalHeight = ol::total(rows, grid.height, grid.gap);
    return grid;
}

ThumbnailGrid MakeThumbnailGrid(const PreviewPages& pages) {
    return MakeThumbnailGrid(pages.pageWidth(), pages.pageHeight(), pages.zoom, pages.layout.inputs().pageUsage,
                             pages.layout.PRV_TotalRows, pages.layout.PRV_TotalCols);
}

OverviewBars DecideOverviewBars(QSize frame, int32_t horizontalBarHeight, int32_t verticalBarWidth,
                                const ThumbnailGrid& grid) {
    OverviewBars bars;
    bars.viewWidth = frame.width();
    bars.viewHeight = frame.height();
    bool changed = true;
    // A bar once taken is never given back, so the loop ends after three passes at most. With a
    // 500 x 400 frame, bars of 20 and a 490 x 410 grid, the vertical bar leaves a width of 480,
    // which then calls for the horizontal one.
    while (changed) {
        changed = false;
        if (grid.totalWidth > bars.viewWidth && !bars.horizontal) {
            bars.horizontal = true;
            bars.viewHeight -= horizontalBarHeight;
            changed = true;
        }
        if (grid.totalHeight > bars.viewHeight && !bars.vertical) {
            bars.vertical = true;
            bars.viewWidth -= verticalBarWidth;
            changed = true;
        }
    }
    // Positive for a bar that was taken, zero or negative for one that was not. The example above
    // gives 490 - 480 = 10 and 410 - 380 = 30.
    bars.horizontalMaximum = grid.totalWidth - bars.viewWidth;
    bars.verticalMaximum = grid.totalHeight - bars.viewHeight;
    return bars;
}

float AutoFitZoom(const PreviewPages& pages, QSize frame) {
    // The grid is rebuilt for each zoom because the gaps do not scale with it. The preview's own
    // zoom is left alone.
    const auto exceeds = [&pages, frame](float zoom) {
        const ThumbnailGrid grid =
            MakeThumbnailGrid(pages.pageWidth(), pages.pageHeight(), zoom, pages.layout.inputs().pageUsage,
                              pages.layout.PRV_TotalRows, pages.layout.PRV_TotalCols);
        return grid.totalWidth > frame.width() || grid.totalHeight > frame.height();
    };
    float zoom = 1.0f;
    while (zoom > 0.0f && exceeds(zoom)) zoom -= ol::kFitStep;
    // The loop may run down to about 0 for a small frame; the limit then raises the result to 0.1,
    // where the grid can still exceed the frame.
    return ol::withinZoomLimits(zoom);
}

float IncreasedZoom(float zoom) {
    if (zoom >= kMaximumOverviewZoom) return zoom;
    // The last step may be shorter: 0.95 goes to 1, not 1.05.
    return std::min(zoom + ol::kZoomButtonStep, kMaximumOverviewZoom);
}

float DecreasedZoom(float zoom) {
    if (zoom <= kMinimumOverviewZoom) return zoom;
    return std::max(zoom - ol::kZoomButtonStep, kMinimumOverviewZoom);
}

float ZoomFromPercent(int32_t percent) {
    // The percent bound is looser than the zoom limits: 5 passes here as 0.05 and is then raised
    // to 0.1.
    const int32_t bounded = std::clamp(percent, ol::kLeastPercent, ol::kMostPercent);
    return ol::withinZoomLimits(static_cast<float>(bounded) / 100.0f);
}

// Rounding matters because a float zoom can lie just under its decimal value: 0.7 is stored
// slightly smaller, and cutting off would show 69.
int32_t ZoomPercent(float zoom) { return RoundHalfEven(100.0 * static_cast<double>(zoom)); }

QString PageTipText(int32_t row, int32_t column, bool selected) {
    return QStringLiteral("Row: %1, Col: %2, Click on the page to %3 it for printing.")
        .arg(row)
        .arg(column)
        .arg(selected ? QStringLiteral("unselect") : QStringLiteral("select"));
}

} // namespace output
