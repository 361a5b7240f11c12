// Format 12: the page renderer paints each page of the document onto a PDF
// writer whose page takes the size of the page at hand.

#include "app/documents/formats/pdf_format.h"

#include "app/documents/pages/document_pages.h"
#include "app/documents/pages/page_renderer.h"
#include "platform/kernel/errors.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace documents {
namespace pdf_format {
namespace {

constexpr double kTwipsPerPoint = 20.0;

// The writer's resolution makes one device pixel one pixel of the page view
// at 100 %, so the renderer paints at that zoom.
constexpr int kPdfResolution = static_cast<int>(1440 / kTwipsPerPixel);
constexpr int kPdfZoom = 100;

// The page as a paper size of its own, upright, turned when it lies wider than high.
QPageLayout layoutOf(QSize twips) {
    const QSizeF points(twips.width() / kTwipsPerPoint, twips.height() / kTwipsPerPoint);
    const QSizeF upright(std::min(points.width(), points.height()), std::max(points.width(), points.height()));
    const auto orientation = points.width() > points.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(upright, QPageSize::Point), orientation, QMarginsF());
}

bool paintPages(const PageSource& pages, QPdfWriter& writer) {
    writer.setPageLayout(layoutOf(pages.pageSize(1)));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int page = 1; page <= pages.pageCount(); ++page) {
        if (page > 1 && !(writer.setPageLayout(layoutOf(pages.pageSize(page))) && writer.newPage())) return false;
        paintPageAtZoom(pages, page, painter, kPdfZoom);
    }
    return painter.end();
}

} // namespace
} // namespace pdf_format

DocumentFileStatus WritePdfPages(const FormatSource& source, QByteArray& bytes) {
    const std::shared_ptr<const DocumentPages> laidOut = PagesOf(source.parts);
    const DocumentPages& partPages = *laidOut;
    const PageSource& pages = source.pages != nullptr ? *source.pages : partPages;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(pdf_format::kPdfResolution);
    writer.setCreator(QStringLiteral("Trellisande"));
    if (!pdf_format::paintPages(pages, writer) || bytes.isEmpty()) {
        return DocumentStatusOf(platform::kernel::kDeviceIoError);
    }
    return {};
}

} // namespace documents
