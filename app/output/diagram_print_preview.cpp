// The pending diagram print preview and its loader.

#include "app/output/diagram_print_preview.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace output {

int32_t frmDiagramPrintPreview::Setup(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                                      int32_t lastColumn) {
    shell::NotePendingCall("frmDiagramPrintPreview.Setup", custom, firstRung, lastRung, firstColumn, lastColumn);
    return 0;
}

void frmDiagramPrintPreview::ShowModal() { shell::NotePendingCall("frmDiagramPrintPreview.Show", 1); }

std::unique_ptr<frmDiagramPrintPreview> LoadDiagramPrintPreview() {
    if (const auto& loader = shell::Program().seams.LoadDiagramPrintPreview) return loader();
    return std::make_unique<frmDiagramPrintPreview>();
}

} // namespace output
