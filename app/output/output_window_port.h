// The windows of printing and export as the output routines reach them: one
// method per window routine, named as the routine. The output windows
// implement it and start-up registers them; each routine of the same name
// passes its call on, doing nothing while no port is registered (a dialog
// then counts as cancelled).
#pragma once

#include "app/output/apply_wire_labels.h"
#include "app/output/diagram_print_preview.h"
#include "tr10.h"

#include <cstdint>
#include <memory>

namespace output {

class OutputWindowPort {
public:
    virtual ~OutputWindowPort() = default;

    // The diagram print preview, loaded and not yet set up.
    virtual std::unique_ptr<DiagramPrintPreview> LoadDiagramPrintPreview() = 0;
    // The wire-number generator, modal.
    virtual void ShowGenerateWireNumbers() = 0;
    // The print preview of the document kind's text control, modal over the main window.
    virtual void ShowDocumentPrintPreview(int32_t documentKind) = 0;
    // The export window, modal over the main window.
    virtual void ShowExportWindow() = 0;
    // The wire-label page window over the page, modal; see ShowWireLabelPageOptions.
    virtual bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page) = 0;
    // The "Apply Wire Numbers To Labels" dialog, modal.
    virtual WireLabelStart ShowApplyWireNumberLabels() = 0;
};

} // namespace output
