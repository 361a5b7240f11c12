// Registers the loader of the diagram print preview and the wire-label page
// window.

#include "app/forms/output/output_windows.h"

#include "app/base/program_state.h"
#include "app/forms/output/frmDiagramPrintPreview.h"
#include "app/forms/output/frmWireLabelPageOptions.h"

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
    SetLabelPageName(page, window.PRV_DocumentName.trimmed());
    page.pageWidth = window.PRV_PageWidth;
    page.pageHeight = window.PRV_PageHeight;
    page.orientation = window.PRV_PageOrientation;
    page.leftMargin = window.PRV_LeftMargin;
    page.rightMargin = window.PRV_RightMargin;
    page.topMargin = window.PRV_TopMargin;
    page.bottomMargin = window.PRV_BottomMargin;
    page.labelWidth = window.PRV_LabelWidth;
    page.labelHeight = window.PRV_LabelHeight;
    page.columnSpace = window.PRV_ColumnSpace;
    page.rowSpace = window.PRV_RowSpace;
    page.topTape = window.PRV_TopTapeHeight;
    page.bottomTape = window.PRV_BottomTapeHeight;
    page.leftTape = window.PRV_LeftTapeWidth;
    page.rightTape = window.PRV_RightTapeWidth;
    return true;
}

} // namespace output_windows

void RegisterOutputWindows() {
    shell::Program().seams.LoadDiagramPrintPreview = [] { return std::make_unique<frmDiagramPrintPreview>(); };
    shell::Program().seams.WireLabelPageOptions = output_windows::showWireLabelPage;
}

} // namespace output
