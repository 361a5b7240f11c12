// The output routines that open windows, passed on to the registered port.

#include "app/output/output_window_port.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/output/document_print_preview.h"
#include "app/output/export_window.h"
#include "app/output/label_page_window.h"
#include "app/output/wire_number_generator.h"

namespace output {

namespace {

using shell::CallPort;
// Passes each window routine on to the OutputWindowPort method of the same name. The port is
// looked up in the program state at every call and not kept here, so a port registered later is
// used from the next call on. The pointer is borrowed: the program state remains the owner, and it
// is null while nothing is registered.
OutputWindowPort* outputWindows() { return shell::Program().windows.OutputWindows.get(); }

} // namespace

// The unique_ptr hands ownership of the loaded preview to the caller.
std::unique_ptr<DiagramPrintPreview> LoadDiagramPrintPreview() {
    return CallPort<&OutputWindowPort::LoadDiagramPrintPreview>(outputWindows());
}

void ShowGenerateWireNumbers() { CallPort<&OutputWindowPort::ShowGenerateWireNumbers>(outputWindows()); }

void ShowDocumentPrintPreview(int32_t documentKind) {
    CallPort<&OutputWindowPort::ShowDocumentPrintPreview>(outputWindows(), documentKind);
}

void ShowExportWindow() { CallPort<&OutputWindowPort::ShowExportWindow>(outputWindows()); }

bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page) {
    return CallPort<&OutputWindowPort::ShowWireLabelPageOptions>(outputWindows(), measurementScale, page);
}

WireLabelStart ShowApplyWireNumberLabels() {
    return CallPort<&OutputWindowPort::ShowApplyWireNumberLabels>(outputWindows());
}

} // namespace output
