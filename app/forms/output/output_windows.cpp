// The output forms registered as the output window port: the diagram print
// preview, the wire-number generator, the document print preview, the export
// window, the wire-label page window and the apply dialog.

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

std::unique_ptr<DiagramPrintPreview> OutputWindows::LoadDiagramPrintPreview() {
    return std::make_unique<frmDiagramPrintPreview>();
}

void OutputWindows::ShowGenerateWireNumbers() {
    frmGenerateWireNumbers window;
    window.exec();
}

// The preview of the kind's text control, shown modally when it sets up.
void OutputWindows::ShowDocumentPrintPreview(int32_t documentKind) {
    documents::DocumentText* text = DocumentTextOf(documentKind);
    if (text == nullptr) return;
    frmDocumentPrintPreview window;
    if (window.Setup(*text, documentKind)) window.exec();
}

// A save ends the window's showing as Cancel does.
void OutputWindows::ShowExportWindow() {
    frmExport window;
    window.exec();
}

// Unless cancelled the window's results and trimmed name go into the page,
// whose view mode stays.
bool OutputWindows::ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page) {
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

WireLabelStart OutputWindows::ShowApplyWireNumberLabels() {
    frmApplyWireNumberLabels window;
    window.exec();
    if (window.PRV_Cancel) return {};
    return {false, window.PRV_RetStartingColumn, window.PRV_RetStartingRow};
}

void RegisterOutputWindows() { shell::Program().windows.OutputWindows = std::make_shared<OutputWindows>(); }

} // namespace output
