// The print preview's page selection as the window shows it, and the print
// command's window side: the status panel, "Cancel", the controls disabled
// while the selected pages print.

#include "app/forms/output/frmDiagramPrintPreview.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/base/pending_calls.h"
#include "app/output/print_legend.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <exception>

using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;

namespace preview_printing {

constexpr int16_t kSelected = -1;

// Until the page printing joins the window: the call is noted, nothing printed.
int32_t noteSelectedPagesPrinted(output::PreviewPages&) {
    shell::NotePendingCall("PrintSelectedPages");
    return 0;
}

// Until the page information window joins the preview: the call is noted.
void notePageInformation(QWidget*, const output::PreviewPages& pages) {
    shell::NotePendingCall("frmPageInfo.PrinterSetup", pages.pageWidth(), pages.pageHeight(),
                           pages.printer.widthInches, pages.printer.heightInches);
}

} // namespace preview_printing

namespace printing = preview_printing;

void frmDiagramPrintPreview::useStandInRoutines() {
    PrintSelectedPages = printing::noteSelectedPagesPrinted;
    ShowPageInformation = printing::notePageInformation;
    m_pages.layout.setHooks({
        [this] { return output::GetPrivateLegendHeight(m_pages.layout.inputs().legendOption); },
        [this](int32_t rows, int32_t columns) { resizeSelection(rows, columns); },
        [] {},
        [this] {
            showSelectedPageCount();
            RedrawOverview();
        },
    });
}

// A table of the grid's size, every page selected but those that existed
// before and keep their flag.
void frmDiagramPrintPreview::resizeSelection(int32_t rows, int32_t columns) {
    output::PageSelection resized{rows, columns,
                                  std::vector<int16_t>(static_cast<size_t>(std::max(rows * columns, 0)), printing::kSelected)};
    const output::PageSelection& old = m_pages.selection;
    for (int32_t row = 1; row <= std::min(rows, old.rows); ++row) {
        for (int32_t column = 1; column <= std::min(columns, old.columns); ++column) {
            resized.at(row, column) = old.at(row, column);
        }
    }
    m_pages.selection = std::move(resized);
}

int32_t frmDiagramPrintPreview::countSelectedPages() const {
    const std::vector<int16_t>& flags = m_pages.selection.flags;
    return static_cast<int32_t>(std::count(flags.begin(), flags.end(), printing::kSelected));
}

void frmDiagramPrintPreview::showSelectedPageCount() {
    const int32_t count = countSelectedPages();
    lblPagesSelected->setText(count == 1 ? QStringLiteral("(1) Page Selected")
                                         : QStringLiteral("(%1) Pages Selected").arg(count));
}

void frmDiagramPrintPreview::selectAllPages(bool selected) {
    std::fill(m_pages.selection.flags.begin(), m_pages.selection.flags.end(), selected ? printing::kSelected : 0);
    showSelectedPageCount();
    RedrawOverview();
}

void frmDiagramPrintPreview::RedrawOverview() {}

float frmDiagramPrintPreview::AutoFitZoom() { return m_pages.zoom; }

void frmDiagramPrintPreview::Activated() {
    if (PRV_FormActivated != 0) return;
    PRV_FormActivated = 1;
    RedrawOverview();
}

void frmDiagramPrintPreview::PrintCommand() {
    if (countSelectedPages() == 0) {
        shell::AppMsgBox("You don't have any pages selected for printing.", MB_OK | MB_ICONASTERISK);
        return;
    }
    m_pages.cancel = 0;
    showPrinting(true);
    shell::ProcessPendingEvents();
    int32_t result = -1;
    try {
        result = PrintSelectedPages(m_pages);
    } catch (const std::exception&) {
        result = -1;
    }
    if (result != 0) {
        shell::AppMsgBox("An error has occured while accessing the printer. Check to make sure the printer is ready.",
                         MB_OK | MB_ICONEXCLAMATION);
    }
    showPrinting(false);
}

// While printing only the zoom controls and "Cancel" take input.
void frmDiagramPrintPreview::showPrinting(bool printing) {
    m_printing = printing;
    EnablePreviewControls(!printing);
    EnableRangeBoxes(!printing && m_pages.layout.inputs().specific);
    lblPrintStatus->clear();
    cmdCancel->setEnabled(printing);
    picPrintStatus->setVisible(printing);
    if (!printing) return;
    picPrintStatus->raise();
    cmdCancel->setFocus();
}

void frmDiagramPrintPreview::ShowPrintStatus(const QString& text) { lblPrintStatus->setText(text); }

void frmDiagramPrintPreview::cancelPrinting() {
    m_pages.cancel = -1;
    ShowPrintStatus("Canceling printing...");
    cmdCancel->setEnabled(false);
    shell::ProcessPendingEvents();
}
