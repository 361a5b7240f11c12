// The windows of printing and export as the output routines reach them: the
// output window port, implemented over the output forms.
#pragma once

#include "app/output/output_window_port.h"

namespace output {

class OutputWindows : public OutputWindowPort {
public:
    std::unique_ptr<DiagramPrintPreview> LoadDiagramPrintPreview() override;
    void ShowGenerateWireNumbers() override;
    void ShowDocumentPrintPreview(int32_t documentKind) override;
    void ShowExportWindow() override;
    bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page) override;
    WireLabelStart ShowApplyWireNumberLabels() override;
};

// Makes these windows the output window port; start-up calls it.
void RegisterOutputWindows();

} // namespace output
