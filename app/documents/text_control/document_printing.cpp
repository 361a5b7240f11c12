// A document control's print operations: one page at the print zoom for the
// print preview, and a page range as a print job, both by the page renderer.

#include "app/documents/text_control/document_text_control.h"

#include "app/documents/pages/page_renderer.h"

#include <QPainter>

namespace documents {

bool DocumentTextControl::withPrintedPages(const std::function<bool(const PageSource&)>& work) const {
    if (const PageSource* own = ownPages()) return work(*own);
    const std::shared_ptr<const DocumentPages> laidOut = PagesOf(*m_parts);
    const DocumentPages& pages = *laidOut;
    return work(pages);
}

bool DocumentTextControl::PrintPageOn(int32_t page, QPainter& device) const {
    if (!device.isActive() || m_printZoom < 1) return false;
    return withPrintedPages([page, &device, this](const PageSource& pages) {
        if (page < 1 || page > pages.pageCount()) return false;
        paintPageAtZoom(pages, page, device, m_printZoom);
        return true;
    });
}

bool DocumentTextControl::PrintPageRange(int32_t from, int32_t to, int32_t copies, const QString& jobTitle) {
    return withPrintedPages([from, to, copies, &jobTitle](const PageSource& pages) {
        return printPages(pages, PrintRange{from, to, copies}, jobTitle) == PrintOutcome::Printed;
    });
}

} // namespace documents
