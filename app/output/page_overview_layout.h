// Where the page overview puts each page's thumbnail, without widgets: the
// thumbnail grid, which bars it needs, what lies under a point and the zoom.
#pragma once

#include "app/output/preview_pages.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

namespace output {

inline constexpr float kMinimumOverviewZoom = 0.1f;
inline constexpr float kMaximumOverviewZoom = 1.0f;

// The thumbnails of a page grid at one zoom, in overview pixels.
struct ThumbnailGrid {
    int32_t rows = 0;
    int32_t columns = 0;
    int32_t width = 0;   // tw
    int32_t height = 0;  // th
    // -1 for Combined pages, whose thumbnails share their edge line; 3 for Individual ones.
    int32_t gap = 0;
    int32_t totalWidth = 0;
    int32_t totalHeight = 0;

    // The thumbnail of page (row, column), both from 1, with the overview
    // scrolled by `scroll`; right and bottom are its last pixels.
    QRect ThumbnailRect(int32_t row, int32_t column, QPoint scroll) const;
    // 2 when the thumbnail lies wholly inside `view` (the part of the frame
    // the bars leave), 1 when it meets it, 0 when not.
    int32_t ThumbnailVisibility(int32_t row, int32_t column, QPoint scroll, QSize view) const;
    // The page number (row - 1) x columns + column of the first thumbnail
    // holding the point, rows then columns, with its row and column; 0 when
    // none does (row and column are then left alone).
    int32_t PageAtPoint(QPoint point, QPoint scroll, int32_t& row, int32_t& column) const;
};

ThumbnailGrid MakeThumbnailGrid(int32_t pageWidth, int32_t pageHeight, float zoom, int32_t pageUsage, int32_t rows,
                                int32_t columns);
// The preview's grid at its zoom.
ThumbnailGrid MakeThumbnailGrid(const PreviewPages& pages);

// Which scroll bars the overview needs and how they are set.
struct OverviewBars {
    bool horizontal = false;
    bool vertical = false;
    // What the bars leave of the frame.
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    int32_t horizontalMaximum = 0;
    int32_t verticalMaximum = 0;
};

// Takes a bar while the grid is wider (higher) than what is left, each bar
// taking its thickness off the other direction, until nothing changes.
OverviewBars DecideOverviewBars(QSize frame, int32_t horizontalBarHeight, int32_t verticalBarWidth,
                                const ThumbnailGrid& grid);

// The largest zoom, in hundredths from 1 down, at which the whole grid fits
// the frame (bars not counted), within 0.1 .. 1.
float AutoFitZoom(const PreviewPages& pages, QSize frame);

// The zoom buttons: a tenth more (less) within 0.1 .. 1; unchanged at the end.
float IncreasedZoom(float zoom);
float DecreasedZoom(float zoom);
// The zoom box's value on Enter: 5 .. 100 percent, as a zoom within 0.1 .. 1.
float ZoomFromPercent(int32_t percent);
// What the zoom box shows for a zoom.
int32_t ZoomPercent(float zoom);

// The overview's tip for page (row, column).
QString PageTipText(int32_t row, int32_t column, bool selected);

} // namespace output
