// The one page renderer: a page source's page at a zoom onto any painter,
// the pages one below the other for the page view, and a page range with
// copies and a job title onto the current printer.
#pragma once

#include "app/documents/pages/page_source.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

namespace documents {

// Twips a pixel at 100 %: the one scale of the view, the preview and the layout.
inline constexpr double kTwipsPerPixel = 15.0;

// Pixels a twip at a zoom in per cent.
double pixelsPerTwip(int zoom);
// Page n's size in pixels at the zoom, rounded to whole pixels.
QSize pageSizeAtZoom(const PageSource& source, int page, int zoom);

// Paints page n at the zoom with its top left corner at `topLeft` (pixels):
// white paper, then the content clipped to the page. Pages out of range paint nothing.
void paintPageAtZoom(const PageSource& source, int page, QPainter& painter, int zoom, QPoint topLeft = {});

// The page view: the pages one below the other, centred across the view,
// kPageViewGap pixels around each, on a grey ground.
inline constexpr int kPageViewGap = 12;
// Where each page stands in the view's content (before scrolling), in order.
std::vector<QRect> pageViewPlaces(const PageSource& source, int zoom, int viewWidth);
// The content's size, for the scroll bars.
QSize pageViewExtent(const PageSource& source, int zoom, int viewWidth);
// Paints the part of the content that the view shows: `view` is the view's
// rectangle on the painter, `scroll` the content point at its top left.
void paintPageView(const PageSource& source, QPainter& painter, int zoom, const QRect& view, QPoint scroll);

// The pages a job prints: from..to (from 1; swapped when from > to, held to
// the pages there are), the whole range once per copy.
struct PrintRange {
    int from = 1;
    int to = 1;
    int copies = 1;
};
enum class PrintOutcome { Printed, NoPages, PrinterFailed };
// Prints the range onto the current printer as one job of that title, each
// page at its true size at the printer's resolution. The job makes its copies
// itself, so the printer's own copy count is held at 1 for it.
PrintOutcome printPages(const PageSource& source, PrintRange range, const QString& jobTitle);

} // namespace documents
