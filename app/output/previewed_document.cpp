// The previewed document's pages: set-up on its printer, the current page
// drawn at the zoom that fits the picture, turning pages and printing them.

#include "app/output/previewed_document.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text.h"
#include "app/output/document_print_preview.h"

#include <QPainter>
#include <algorithm>
#include <exception>

namespace output {

// Runs the preview of one document: set-up, page turning, drawing and printing. Setup has to
// succeed first, as it fills the printer settings and saves the document's print zoom. Each drawn
// page overwrites that zoom to fit the picture, so Print hands on the saved value and
// RestorePrintZoom puts it back. DocumentTextOf yields null when the controls are absent or the
// kind is out of range.
documents::DocumentText* DocumentTextOf(int32_t documentKind) {
    const documents::DocumentControls* controls = shell::Program().windows.MainDocuments;
    if (controls == nullptr || documentKind < 0 ||
        documentKind >= static_cast<int32_t>(controls->txMainDocument.size())) {
        return nullptr;
    }
    return controls->txMainDocument[static_cast<size_t>(documentKind)];
}

PreviewedDocument::PreviewedDocument(documents::DocumentText& text, int32_t documentKind)
    : m_text(text), m_documentKind(documentKind) {}

bool PreviewedDocument::Setup() {
    if (!SetupDocumentPreviewPrinter(m_documentKind, m_printer)) return false;
    m_currentPage = 1;
    // Has to be read before the first DrawPage, which replaces the document's print zoom.
    m_printZoomAtSetup = m_text.PrintZoom();
    SyncPreviewPage();
    return true;
}

QString PreviewedDocument::Caption() const { return documents::DocumentName(m_documentKind) + " Preview"; }

int32_t PreviewedDocument::PageCount() const { return m_text.PageCount(); }

void PreviewedDocument::TurnPage(int32_t step) {
    // The lower bound is applied last, so a document reporting 0 pages still gives page 1; on page
    // 3 of 3, a step of 1 stays at 3.
    m_currentPage = std::max(1, std::min(m_currentPage + step, PageCount()));
}

void PreviewedDocument::SyncPreviewPage() {
    // A current page beyond the document's end is left alone, and the text is not moved when it is
    // already there.
    if (m_currentPage <= PageCount() && m_text.CurrentPage() != m_currentPage) m_text.GoToPage(m_currentPage);
    m_printerPage = PrinterPageTwips();
}

PreviewedDocument::Drawing PreviewedDocument::DrawPage(QPainter& picture, QSize pictureTwips) {
    if (shell::Program().documentPanes.LastDocumentError != 0) return Drawing::Skipped;
    try {
        // Lives until the try block is left, so it spans the page change and the drawing and also
        // ends on an exception.
        const PageLayoutWhileDrawing viewMode(m_text);
        SyncPreviewPage();
        const std::optional<int32_t> zoom = PreviewZoom(pictureTwips, m_printerPage);
        if (!zoom) return Drawing::Skipped;
        m_text.SetPrintZoom(*zoom);
        picture.fillRect(picture.window(), Qt::white);
        return m_text.PrintPageOn(m_currentPage, picture) ? Drawing::Drawn : Drawing::Failed;
    } catch (const std::exception&) {
        return Drawing::Failed;
    }
}

bool PreviewedDocument::RunPrinterSetup(QWidget* owner) {
    if (!RunDocumentPrinterSetup(m_documentKind, m_printer, owner)) return false;
    // The new settings may change the page size, so it is read again.
    SyncPreviewPage();
    return true;
}

void PreviewedDocument::Print(bool allPages, int32_t from, int32_t to) {
    PreviewPrintRequest request;
    request.documentKind = m_documentKind;
    request.printer = m_printer;
    request.printZoomAtSetup = m_printZoomAtSetup;
    request.allPages = allPages;
    request.from = from;
    request.to = to;
    request.labelAlignment = LabelAlignmentSwitch();
    PrintDocumentFromPreview(m_text, request);
}

void PreviewedDocument::RestorePrintZoom() { m_text.SetPrintZoom(m_printZoomAtSetup); }

} // namespace output
