// The document print preview's work apart from its widgets: its printer
// tries, the page's place and zoom, its panels, Printer Setup and printing;
// and the documents' way to the preview.

#include "app/output/document_print_preview.h"

#include "app/base/app_message_box.h"
#include "app/base/command_line.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/documents/document_files.h"
#include "app/documents/document_preview_opening.h"
#include "app/documents/text_control/document_text.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/output/paper_names.h"
#include "app/output/printer_selection.h"
#include "app/output/printer_setup.h"
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace output {
namespace document_preview {

using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;

// Does the preview's work that needs no widgets: checking and choosing the printer, fitting the
// page into its area, working out the zoom and printing. PrintDocumentFromPreview makes the saved
// printer current, then printPages runs under two scope guards that switch the text's view mode
// and the label sheet and put both back when it ends, also after an exception. Page sizes are in
// twips, and a size below 1 stands for an unknown page. The printer steps tell the user about
// their own failures, so their callers just return.
constexpr int32_t kAreaBelowInfo = 480;  // twips between the page area and the print button
constexpr int32_t kPageInset = 300;
constexpr int32_t kPageEdge = 100;
constexpr int32_t kLeastZoom = 10;
constexpr int32_t kPrinterNameCharacters = 26;
constexpr int32_t kLandscape = 2;

// Shows the message itself, so a caller that gets false need not add one.
bool printersInstalled() {
    if (!platform::print::installedPrinters().empty()) return true;
    shell::AppMsgBox("You do not have any printers installed on this computer.", MB_OK | MB_ICONEXCLAMATION,
                     "No Printers Found");
    return false;
}

void sayPrinterProblem(const QString& text, const QString& title) {
    shell::AppMsgBox(text, MB_OK | MB_ICONASTERISK, title);
}

// The document's printer made current for printing; said when it is not.
bool selectPrintingPrinter(const shell::PrinterSettings& printer) {
    platform::print::setOrientation(kLandscape);
    const int32_t selected = SelectSavedPrinter(printer);
    // SelectSavedPrinter's results are told apart here: 0 is success, -1 a printer that was not
    // found, and other values an access error.
    if (selected == -1) {
        sayPrinterProblem("The printer specified could not be found. Please make sure that the printer is ready to "
                          "use or select a different printer.",
                          "Printer Not Found");
    } else if (selected != 0) {
        sayPrinterProblem("An error occurred while trying to access the printer. Please make sure that the printer "
                          "is ready to use or select a different printer.",
                          "Printer Error");
    }
    return selected == 0;
}

// The wire-label sheet while it prints: hidden, without frame borders unless
// labels are being aligned, its page in the label page's orientation with
// its size and margins as they were; all of it back afterwards, the 15-twip
// borders again and the sheet shown only if it was.
class LabelSheetPrinting {
public:
    // For other document kinds, or when no sheet exists, m_sheet stays null and both constructor
    // and destructor do nothing.
    LabelSheetPrinting(int32_t documentKind, bool keepBorders)
        : m_sheet(documentKind == documents::kWireLabelSheet ? documents::LabelSheetOf(documentKind) : nullptr) {
        if (m_sheet == nullptr) return;
        // Must be read before hide, or the destructor would leave a visible sheet hidden.
        m_wasShown = m_sheet->isVisible();
        m_sheet->hide();
        const LabelDocument labels = documents::ReadLabelPage(shell::Program().Settings.measurementScale);
        if (!keepBorders) documents::SetLabelFrameBorderWidth(0, false);
        m_page = m_sheet->SectionPageOf(1);
        // Works on a copy so that only the orientation changes, while m_page keeps the original
        // for the destructor.
        documents::SectionPage turned = m_page;
        turned.orientation = labels.orientation;
        m_sheet->SetSectionPage(1, turned);
    }
    // Runs on every way out of printPages, exceptions included. The borders are set again even if
    // they were kept while printing.
    ~LabelSheetPrinting() {
        if (m_sheet == nullptr) return;
        m_sheet->SetSectionPage(1, m_page);
        documents::SetLabelFrameBorderWidth(shell::PixelsToTwips(1), m_wasShown);
        m_sheet->setVisible(m_wasShown);
        m_sheet->viewport()->update();
    }
    // A copy would restore the sheet a second time, and too early.
    LabelSheetPrinting(const LabelSheetPrinting&) = delete;
    LabelSheetPrinting& operator=(const LabelSheetPrinting&) = delete;

private:
    documents::LabelSheet* m_sheet;
    documents::SectionPage m_page;
    bool m_wasShown = false;
};

// The guards are named variables so that they last until PrintPageRange returns; they are undone
// in reverse, the sheet first and the view mode after it.
bool printPages(documents::DocumentText& text, const PreviewPrintRequest& request) {
    const PageLayoutWhileDrawing viewMode(text);
    const LabelSheetPrinting labelSheet(request.documentKind, request.labelAlignment);
    text.SetPrintZoom(request.printZoomAtSetup);
    // The page numbers may come in either order: from 7 to 3 prints pages 3 to 7.
    const int32_t from = request.allPages ? 1 : std::min(request.from, request.to);
    const int32_t to = request.allPages ? text.PageCount() : std::max(request.from, request.to);
    return text.PrintPageRange(from, to, request.printer.copies,
                               "Trellisande " + documents::DocumentName(request.documentKind));
}

} // namespace document_preview

// Switches only out of the floating text view; other view modes stay as they are.
PageLayoutWhileDrawing::PageLayoutWhileDrawing(documents::DocumentText& text) : m_text(text), m_mode(text.ViewMode()) {
    if (m_mode == documents::kFloatingTextView) m_text.SetViewMode(documents::kPageLayoutView);
}

PageLayoutWhileDrawing::~PageLayoutWhileDrawing() {
    // Compares with the mode noted at the start, so the text is left alone when nothing changed.
    if (m_text.ViewMode() != m_mode) m_text.SetViewMode(m_mode);
}

namespace preview_opening {

class PortPreviewOpening final : public documents::DocumentPreviewOpening {
public:
    void ShowDocumentPrintPreview(int32_t documentKind) const override {
        // The qualification is needed: the bare name would find this method again and recurse
        // without end.
        output::ShowDocumentPrintPreview(documentKind);
    }
};

// Stateless, so one constant serves the whole run.
constexpr PortPreviewOpening kPreviewOpening;

} // namespace preview_opening

// Stores a pointer, which stays valid because the constant has static lifetime. The link has to be
// set before a document asks for its preview through it.
void RegisterDocumentPreviewOpening() { shell::Program().links.DocumentPreview = &preview_opening::kPreviewOpening; }

bool SetupDocumentPreviewPrinter(int32_t documentKind, shell::PrinterSettings& printer) {
    if (!document_preview::printersInstalled()) return false;
    shell::Program().documentPanes.LastDocumentError = 0;
    if (SelectPreviewPrinter(shell::DocumentPrinterSection(documentKind), printer)) return true;
    shell::AppMsgBox("There is a problem accessing the printers. The print preview cannot be displayed.",
                     document_preview::MB_OK | document_preview::MB_ICONEXCLAMATION, "Printer Error");
    return false;
}

// Converts dots to twips, 1440 to the inch: 4800 dots at 600 per inch become 11520. The product is
// taken in 64 bits so it cannot overflow. Without a usable area the default QSize is returned,
// whose sides of -1 LayoutPreviewPage and PreviewZoom treat as unknown.
QSize PrinterPageTwips() {
    const std::optional<platform::print::PrintableArea> area = platform::print::printableArea();
    if (!area || area->dotsPerInchX < 1 || area->dotsPerInchY < 1) return {};
    return {static_cast<int>(int64_t{area->width} * 1440 / area->dotsPerInchX),
            static_cast<int>(int64_t{area->height} * 1440 / area->dotsPerInchY)};
}

PreviewPagePlace LayoutPreviewPage(QSize background, int32_t infoWidth, int32_t printButtonHeight,
                                   QSize printerPage) {
    PreviewPagePlace place;
    place.area = QSize(std::max(0, background.width() - infoWidth),
                       std::max(0, background.height() - printButtonHeight - document_preview::kAreaBelowInfo));
    place.pageTopLeft = QPoint(document_preview::kPageEdge, document_preview::kPageEdge);
    if (printerPage.width() < 1 || printerPage.height() < 1) return place;
    // Fits by height first and refits by width if that is too wide. A page of 12000 by 16000 in an
    // area of 8000 by 8300 becomes 6000 by 8000 at (1000,100); in 5100 by 8300 it becomes 4800 by
    // 6400 at (100,950).
    int64_t height = place.area.height() - document_preview::kPageInset;
    int64_t width = int64_t{printerPage.width()} * height / printerPage.height();
    if (width > place.area.width() - document_preview::kPageInset) {
        width = place.area.width() - document_preview::kPageInset;
        height = int64_t{printerPage.height()} * width / printerPage.width();
        place.pageTopLeft = QPoint(document_preview::kPageEdge, static_cast<int>((place.area.height() - height) / 2));
    } else {
        place.pageTopLeft = QPoint(static_cast<int>((place.area.width() - width) / 2), document_preview::kPageEdge);
    }
    // An area smaller than the inset gives a zero or negative size, which is not passed on.
    if (width >= 1 && height >= 1) place.pageSize = QSize(static_cast<int>(width), static_cast<int>(height));
    return place;
}

std::optional<int32_t> PreviewZoom(QSize picture, QSize printerPage) {
    if (printerPage.width() < 1 || printerPage.height() < 1) return std::nullopt;
    const auto h = static_cast<int32_t>(std::lround(picture.height() * 100.0 / printerPage.height()));
    const auto w = static_cast<int32_t>(std::lround(picture.width() * 100.0 / printerPage.width()));
    if (h >= w && w < document_preview::kLeastZoom) return std::nullopt;
    // The smaller percentage lets both sides fit: a picture of 6000 by 4000 for a page of 12000 by
    // 16000 gives 50 across and 25 down, so the zoom is 25.
    return std::min(h, w);
}

// The two flags say whether there is a page before and after this one; both are false on page 1 of
// 1.
PageButtons UpdatePageButtons(int32_t currentPage, int32_t pageCount) {
    return {currentPage > 1, currentPage < pageCount,
            QStringLiteral("Page %1 of %2").arg(currentPage).arg(pageCount)};
}

// The lower bound is applied last, so a page count of 0 still gives 1; with 5 pages, 9 becomes 5
// and -2 becomes 1.
int32_t ClampPageBox(int32_t value, int32_t pageCount) { return std::max(1, std::min(value, pageCount)); }

// Gives the shortened name, the paper and the orientation in that order; an orientation other than
// kLandscape reads as Portrait.
std::array<QString, 3> ShowDocumentPrinterInfo(const shell::PrinterSettings& printer) {
    return {shell::CompactPath(printer.name, document_preview::kPrinterNameCharacters),
            PaperNameForCode(printer.name, printer.port, printer.paperIndex),
            printer.orientation == document_preview::kLandscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait")};
}

bool RunDocumentPrinterSetup(int32_t documentKind, shell::PrinterSettings& printer, QWidget* owner) {
    return RunPrinterSetupSequence(shell::DocumentPrinterSection(documentKind), printer, owner);
}

// The switch needs a nonzero number: toInt turns a missing or non-numeric value into 0, which is
// off.
bool LabelAlignmentSwitch() { return shell::CommandLineSwitch("Label Alignment").toInt() != 0; }

void PrintDocumentFromPreview(documents::DocumentText& text, const PreviewPrintRequest& request) {
    // Returns silently because both helpers have already told the user what is wrong. The order
    // matters too: no printer is selected unless one is installed.
    if (!document_preview::printersInstalled() || !document_preview::selectPrintingPrinter(request.printer)) return;
    bool printed = false;
    try {
        printed = document_preview::printPages(text, request);
    } catch (const std::exception&) {
        printed = false;
    }
    // A false result and a caught exception end in the same message.
    if (printed) return;
    document_preview::sayPrinterProblem("An error occurred while trying to access the printer. Please make sure that the "
                               "printer is ready to use or select a different printer.",
                               "Printer Error");
}

} // namespace output
