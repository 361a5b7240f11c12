// Registers the loader of the diagram print preview.

#include "app/forms/output/output_windows.h"

#include "app/base/program_state.h"
#include "app/forms/output/frmDiagramPrintPreview.h"

namespace output {

void RegisterOutputWindows() {
    shell::Program().seams.LoadDiagramPrintPreview = [] { return std::make_unique<frmDiagramPrintPreview>(); };
}

} // namespace output
