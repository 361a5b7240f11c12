// Registers the loader of the diagram print preview and the showing of the
// wire-number generator.

#include "app/forms/output/output_windows.h"

#include "app/base/program_state.h"
#include "app/forms/output/frmDiagramPrintPreview.h"
#include "app/forms/output/frmGenerateWireNumbers.h"

namespace output {

void RegisterOutputWindows() {
    shell::Program().seams.LoadDiagramPrintPreview = [] { return std::make_unique<frmDiagramPrintPreview>(); };
    shell::Program().seams.ShowGenerateWireNumbers = [] {
        frmGenerateWireNumbers window;
        window.exec();
    };
}

} // namespace output
