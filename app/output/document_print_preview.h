// The document print preview as the document commands open it, and its work
// apart from its widgets: the printer, the page's place and zoom, the page
// buttons, the printer panels, Printer Setup and printing the pages.
#pragma once

#include "app/base/printer_settings.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace documents {
class DocumentText;
}

namespace output {

// Opens the preview of the document kind's text control modally over the
// main window through the output window port; nothing while none is registered.
void ShowDocumentPrintPreview(int32_t documentKind);

// Registers ShowDocumentPrintPreview as the documents' way to the preview; start-up calls it.
void RegisterDocumentPreviewOpening();

// The preview's printer: without printers says so and gives false; else the
// document's saved printer, or the default when it fails (said once), becomes
// current; false, said, when neither does. LastDocumentError is reset.
bool SetupDocumentPreviewPrinter(int32_t documentKind, shell::PrinterSettings& printer);

// The current printer's page in twips as it lies (empty without a printer).
QSize PrinterPageTwips();

// Where the page area and the page picture stand, in twips. The page fits the
// area: the height limits unless the width then does not fit. `pageSize` is
// none when a side would be below 1 (the picture keeps its size).
struct PreviewPagePlace {
    QSize area;
    QPoint pageTopLeft;
    std::optional<QSize> pageSize;
};
PreviewPagePlace LayoutPreviewPage(QSize background, int32_t infoWidth, int32_t printButtonHeight,
                                   QSize printerPage);

// The print zoom that fits the printer's page into the picture; none when
// the picture is too small to show it.
std::optional<int32_t> PreviewZoom(QSize picture, QSize printerPage);

// The page buttons' states and the page label for the current page.
struct PageButtons {
    bool previous = false;
    bool next = false;
    QString label;
};
PageButtons UpdatePageButtons(int32_t currentPage, int32_t pageCount);
// A page box's value held to 1..pageCount.
int32_t ClampPageBox(int32_t value, int32_t pageCount);

// The printer, paper and orientation panels' texts of the settings.
std::array<QString, 3> ShowDocumentPrinterInfo(const shell::PrinterSettings& printer);

// Printer Setup over the owner: the dialog edits the settings; when
// confirmed they are saved to the document's printer section and made
// current; true then.
bool RunDocumentPrinterSetup(int32_t documentKind, shell::PrinterSettings& printer, QWidget* owner);

// While it lives a floating-text view (3) is page layout (2): pages are drawn
// and printed in page layout; the view mode is back afterwards.
class PageLayoutWhileDrawing {
public:
    explicit PageLayoutWhileDrawing(documents::DocumentText& text);
    ~PageLayoutWhileDrawing();
    PageLayoutWhileDrawing(const PageLayoutWhileDrawing&) = delete;
    PageLayoutWhileDrawing& operator=(const PageLayoutWhileDrawing&) = delete;

private:
    documents::DocumentText& m_text;
    int32_t m_mode;
};

// What the preview prints: every page, or the range typed (either way round);
// the wire-label sheet keeps its frame borders while labels are aligned.
struct PreviewPrintRequest {
    int32_t documentKind = 0;
    shell::PrinterSettings printer;
    int32_t printZoomAtSetup = 100;
    bool allPages = true;
    int32_t from = 1;
    int32_t to = 1;
    bool labelAlignment = false;
};
// The "Label Alignment" switch of the command line.
bool LabelAlignmentSwitch();
// Prints on the document's printer as "Trellisande " + its name, the
// wire-label sheet without its frame borders unless aligning labels; the
// document is as before afterwards. Failures are said.
void PrintDocumentFromPreview(documents::DocumentText& text, const PreviewPrintRequest& request);

} // namespace output
