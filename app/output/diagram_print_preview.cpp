// The diagram print preview's loader.

#include "app/output/diagram_print_preview.h"

#include "app/base/program_state.h"

namespace output {

std::unique_ptr<DiagramPrintPreview> LoadDiagramPrintPreview() {
    if (const auto& loader = shell::Program().seams.LoadDiagramPrintPreview) return loader();
    return nullptr;
}

} // namespace output
