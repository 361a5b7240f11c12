// One diagram page drawn through the engine into a printer's or a picture's
// device context, with its legend; where an Individual page lies and its cells.
#pragma once

#include "app/output/preview_pages.h"
#include "platform/gdi/basics.h"

#include <QString>
#include <cstdint>

namespace output {

// Modes of DrawPage: a thumbnail draws the screen's outline look, a printed
// page the page look with plain rectangles.
inline constexpr int32_t kThumbnailDrawing = 1;
inline constexpr int32_t kPrintedDrawing = 2;

// A logical clip rectangle that clips nothing: the clip region does.
inline constexpr PaneRect kUnclippedPage{0, 0, 32767, 32767};

// Makes the rectangle, in device pixels whatever the mapping, the clip region.
void SelectClipRectangle(int32_t deviceContext, const platform::gdi::Rect& region);

// "An error has occured while accessing the printer...": a page or a
// thumbnail could not be drawn.
void ReportPrinterError();

// Draws the cells of the two ranges (side 0, side 1) and the drawing objects
// of the shown layers, the picture moved by the offsets (diagram pixels),
// within the logical clip rectangle. 0, or -1 when the engine could not draw
// on the device context.
int32_t DrawPage(int32_t deviceContext, const PageStartStop& side0, const PageStartStop& side1, const PaneRect& clip,
                 int32_t xOffset, int32_t yOffset, int32_t lineFlag, int32_t mode);

// The legend with its bounding box's bottom right corner 5 pixels plus the
// insets inside the bottom right corner of a W by H page; page-count objects
// show the text. 0, or -1 as DrawPage.
int32_t DrawPageLegend(const PreviewPages& pages, int32_t deviceContext, const PaneRect& clip, int32_t insetX,
                       int32_t insetY, const QString& pageText);
// The legend's inset on a page: as far as a border wider than 5 reaches.
int32_t LegendInset(const PreviewPages& pages);

// Whether the page table holds page (row, column).
bool HasPage(const PreviewPages& pages, int32_t row, int32_t column);

// The page's two ranges widened by one cell each way within the print range,
// so that the clip region trims the cells the page edge cuts.
void GetPageDrawRanges(const PreviewPages& pages, int32_t row, int32_t column, PageStartStop& side0,
                       PageStartStop& side1);

// Where an Individual page starts in pane 0's diagram pixels, from the
// symbol boxes of its first cells.
int32_t PageXOffset(const PreviewPages& pages, int32_t row, int32_t column);
int32_t PageYOffset(const PreviewPages& pages, int32_t row, int32_t column);

// Sets the engine's highlight of every cell of the page (side 0's range on
// side 0, side 1's on side 1) to the flag.
void HighlightPageCells(const PreviewPages& pages, int32_t row, int32_t column, int32_t flag);

// The pixel size in pane 0 of the page's cells, measured through their
// highlight, which is removed again.
struct CellArea {
    int32_t width = 0;
    int32_t height = 0;
};
CellArea PageCellArea(const PreviewPages& pages, int32_t row, int32_t column);

// "Page n of m": pages counted row by row over the whole grid, selected or not.
QString PageText(const PreviewPages& pages, int32_t row, int32_t column);

// The border and legend room of the preview's options.
PageRoom PreviewRoom(const PreviewPages& pages);

// The margins of a Combined page in page pixels: the border's room on every
// side or on the grid's outer sides, the legend's at the bottom.
PageMargins CombinedPrintMargins(const PreviewPages& pages, int32_t row, int32_t column);

// Whether a page carries the legend: on every page, or on a Combined grid's
// last page when the legend goes under the diagram.
bool PageHasLegend(const PreviewPages& pages, int32_t row, int32_t column);

} // namespace output
