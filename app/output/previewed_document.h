// The document a print preview shows, apart from its widgets: its text
// control and kind, its printer, the current page, the print zoom it had at
// Setup, and drawing, turning and printing its pages.
#pragma once

#include "app/base/printer_settings.h"

#include <QSize>
#include <QString>
#include <cstdint>

class QPainter;
class QWidget;

namespace documents {
class DocumentText;
}

namespace output {

// The text control of a document kind of the main window; null for none.
documents::DocumentText* DocumentTextOf(int32_t documentKind);

class PreviewedDocument {
public:
    PreviewedDocument(documents::DocumentText& text, int32_t documentKind);

    // Setup's printer and first page: false (said) when the preview cannot open.
    bool Setup();
    // DocumentName + " Preview".
    QString Caption() const;
    int32_t PageCount() const;
    int32_t CurrentPage() const { return m_currentPage; }
    // Moves by pages, held to the document's.
    void TurnPage(int32_t step);
    // The caret to the current page, and the printer's page size read.
    void SyncPreviewPage();
    QSize PrinterPage() const { return m_printerPage; }
    const shell::PrinterSettings& Printer() const { return m_printer; }

    // The current page on a picture of that size (twips), floating text drawn
    // as page layout: Drawn, Skipped (a document error or a picture too small
    // for a zoom) or Failed.
    enum class Drawing { Drawn, Skipped, Failed };
    Drawing DrawPage(QPainter& picture, QSize pictureTwips);
    // Printer Setup over the owner; true when the settings changed.
    bool RunPrinterSetup(QWidget* owner);
    // All pages, or the range either way round.
    void Print(bool allPages, int32_t from, int32_t to);
    // Gives the control back its print zoom of Setup.
    void RestorePrintZoom();

private:
    documents::DocumentText& m_text;
    int32_t m_documentKind;
    shell::PrinterSettings m_printer;
    int32_t m_currentPage = 1;
    int32_t m_printZoomAtSetup = 100;
    QSize m_printerPage;
};

} // namespace output
