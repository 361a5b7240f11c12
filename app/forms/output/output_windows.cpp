// Registers the loader of the diagram print preview, the document print
// preview, the export window, the wire-number generator, the wire-label page
// window and the apply dialog.

#include "app/forms/output/output_windows.h"

#include "app/base/program_state.h"
#include "app/forms/output/frmApplyWireNumberLabels.h"
#include "app/forms/output/frmDiagramPrintPreview.h"
#include "app/forms/output/frmDocumentPrintPreview.h"
#include "app/forms/output/frmExport.h"
#include "app/forms/output/frmGenerateWireNumbers.h"
#include "app/forms/output/frmWireLabelPageOptions.h"
#include "app/output/previewed_document.h"

namespace output {
namespace output_windows {

// The page window over the page; unless cancelled its results and trimmed
// name go into the page, whose view mode stays.
bool showWireLabelPage(int32_t measurementScale, LabelDocument& page) {
    frmWireLabelPageOptions window;
    window.Setup(measurementScale, LabelPageName(page), page.pageWidth, page.pageHeight, page.orientation,
                 page.leftMargin, page.rightMargin, page.topMargin, page.bottomMargin, page.labelWidth,
                 page.labelHeight, page.columnSpace, page.rowSpace, page.topTape, page.bottomTape, page.leftTape,
                 page.rightTape, page.viewMode);
    window.exec();
    if (window.PRV_Cancel) return false;
    const int32_t viewMode = page.viewMode;
    page = window.PRV_Page();
    page.viewMode = viewMode;
    return true;
}

// The apply dialog: the starting position it returns unless cancelled.
std::optional<std::pair<int32_t, int32_t>> showApplyWireNumberLabels() {
    frmApplyWireNumberLabels window;
    window.exec();
    if (window.PRV_Cancel) return std::nullopt;
    return std::pair{window.PRV_RetStartingColumn, window.PRV_RetStartingRow};
}

// The preview of the kind's text control, shown modally when it sets up.
void showDocumentPrintPreview(int32_t documentKind) {
    documents::DocumentText* text = DocumentTextOf(documentKind);
    if (text == nullptr) return;
    frmDocumentPrintPreview window;
    if (window.Setup(*text, documentKind)) window.exec();
}

// The export window, modal; a save ends its showing as Cancel does.
void showExportWindow() {
    frmExport window;
    window.exec();
}

} // namespace output_windows

void RegisterOutputWindows() {
    shell::Program().seams.LoadDiagramPrintPreview = [] { return std::make_unique<frmDiagramPrintPreview>(); };
    shell::Program().seams.ShowGenerateWireNumbers = [] {
        frmGenerateWireNumbers window;
        window.exec();
    };
    shell::Program().seams.ShowDocumentPrintPreview = output_windows::showDocumentPrintPreview;
    shell::Program().seams.ShowExportWindow = output_windows::showExportWindow;
    shell::Program().seams.WireLabelPageOptions = output_windows::showWireLabelPage;
    shell::Program().seams.ApplyWireNumberLabels = output_windows::showApplyWireNumberLabels;
}

} // namespace output
