// The page loop, the zoom, the paper and the print job around a page
// source's pages.

#include "app/documents/pages/page_renderer.h"

#include "platform/print/current_printer.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace documents {
namespace page_rendering {

// Places, paints and prints the pages of a page source, which draws in twips. Screen and printer
// share paintScaled, which makes the painter's unit one twip; only the scale differs, taken from
// the zoom for the view and from the device's resolution for a job. pageViewPlaces alone decides
// where pages stand in the view, so the scroll extent and the painting agree. printPages holds the
// range to the pages there are, starts the job, paints the range once per copy, then ends the job
// or aborts it.
const QColor kPageViewGround(128, 128, 128);

bool holdsPage(const PageSource& source, int page) { return page >= 1 && page <= source.pageCount(); }

// Paints page n with its top left corner at `topLeft`, `scale` device units a twip in each direction.
void paintScaled(const PageSource& source, int page, QPainter& painter, QPointF topLeft, QPointF scale) {
    const QSize twips = source.pageSize(page);
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale.x(), scale.y());
    // The clip is in twips because the scale is already set, and it narrows the caller's clip
    // instead of replacing it, so a page half scrolled out stays inside the view.
    painter.setClipRect(QRect(QPoint(0, 0), twips), Qt::IntersectClip);
    source.paintPage(page, painter);
    painter.restore();
}

// Needs a pageCount of at least 1, as std::clamp is undefined with its bounds reversed; printPages
// returns NoPages before that. With 5 pages, 9 to 3 becomes 3 to 5, and 8 to 9 becomes 5 to 5.
PrintRange heldToPages(PrintRange range, int pageCount) {
    if (range.from > range.to) std::swap(range.from, range.to);
    range.from = std::clamp(range.from, 1, pageCount);
    range.to = std::clamp(range.to, 1, pageCount);
    range.copies = std::max(range.copies, 1);
    return range;
}

// Starts the job with the printer's copy count at 1, set back afterwards.
bool startJob(const QString& jobTitle) {
    const std::optional<int16_t> copies = platform::print::copies();
    if (copies) platform::print::setCopies(1);
    const bool started = platform::print::startDocument(jobTitle) != 0;
    // Runs whether or not the job started, so a failed start does not leave the count at 1.
    if (copies) platform::print::setCopies(*copies);
    return started;
}

// Paints one page on the job's open page at the printer's resolution.
bool printOnePage(const PageSource& source, int page) {
    QPainter* painter = platform::print::jobPainter();
    if (!painter || !painter->device()) return false;
    const QPaintDevice& device = *painter->device();
    // A twip is 1/1440 inch: at 600 dots per inch a page 12240 twips wide covers 5100 dots.
    const QPointF scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
    paintScaled(source, page, *painter, QPointF(), scale);
    return true;
}

bool printRange(const PageSource& source, const PrintRange& range) {
    bool first = true;
    for (int copy = 0; copy < range.copies; ++copy) {
        for (int page = range.from; page <= range.to; ++page) {
            // A new page is asked for only between pages, across copies too, so the job gets no
            // blank sheet at either end.
            if (!first && !platform::print::newPage()) return false;
            first = false;
            if (!printOnePage(source, page)) return false;
        }
    }
    return true;
}

} // namespace page_rendering

double pixelsPerTwip(int zoom) { return zoom / 100.0 / kTwipsPerPixel; }

QSize pageSizeAtZoom(const PageSource& source, int page, int zoom) {
    const QSize twips = source.pageSize(page);
    const double scale = pixelsPerTwip(zoom);
    return QSize(static_cast<int>(std::lround(twips.width() * scale)), static_cast<int>(std::lround(twips.height() * scale)));
}

void paintPageAtZoom(const PageSource& source, int page, QPainter& painter, int zoom, QPoint topLeft) {
    if (!page_rendering::holdsPage(source, page)) return;
    painter.fillRect(QRect(topLeft, pageSizeAtZoom(source, page, zoom)), Qt::white);
    const double scale = pixelsPerTwip(zoom);
    page_rendering::paintScaled(source, page, painter, topLeft, QPointF(scale, scale));
}

std::vector<QRect> pageViewPlaces(const PageSource& source, int zoom, int viewWidth) {
    std::vector<QRect> places;
    int top = kPageViewGap;
    for (int page = 1; page <= source.pageCount(); ++page) {
        const QSize size = pageSizeAtZoom(source, page, zoom);
        const int left = std::max(kPageViewGap, (viewWidth - size.width()) / 2);
        places.emplace_back(QPoint(left, top), size);
        top += size.height() + kPageViewGap;
    }
    return places;
}

QSize pageViewExtent(const PageSource& source, int zoom, int viewWidth) {
    QSize extent(0, kPageViewGap);
    for (const QRect& place : pageViewPlaces(source, zoom, viewWidth)) {
        // QRect::right() is left + width - 1, so 1 is added to reach the page's true edge before
        // the gap.
        extent.setWidth(std::max(extent.width(), place.right() + 1 + kPageViewGap));
        extent.setHeight(place.bottom() + 1 + kPageViewGap);
    }
    return extent;
}

void paintPageView(const PageSource& source, QPainter& painter, int zoom, const QRect& view, QPoint scroll) {
    painter.save();
    painter.setClipRect(view, Qt::IntersectClip);
    painter.fillRect(view, page_rendering::kPageViewGround);
    const QPoint shift = view.topLeft() - scroll;
    const std::vector<QRect> places = pageViewPlaces(source, zoom, view.width());
    for (size_t index = 0; index < places.size(); ++index) {
        const QRect place = places[index].translated(shift);
        if (!place.intersects(view)) continue;
        painter.setPen(Qt::black);
        // A one pixel outline runs along the right and bottom edges of its rectangle, so only the
        // left and top move out: a page over columns 12 to 111 gets its lines at 11 and 112, where
        // the white paper does not cover them.
        painter.drawRect(place.adjusted(-1, -1, 0, 0));
        paintPageAtZoom(source, static_cast<int>(index) + 1, painter, zoom, place.topLeft());
    }
    painter.restore();
}

PrintOutcome printPages(const PageSource& source, PrintRange range, const QString& jobTitle) {
    if (source.pageCount() < 1) return PrintOutcome::NoPages;
    range = page_rendering::heldToPages(range, source.pageCount());
    if (!page_rendering::startJob(jobTitle)) return PrintOutcome::PrinterFailed;
    if (!page_rendering::printRange(source, range)) {
        platform::print::abortDocument();
        return PrintOutcome::PrinterFailed;
    }
    return platform::print::endDocument() ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
}

} // namespace documents
