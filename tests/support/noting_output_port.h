// An output window port that only notes which window was asked for, for the
// tests of the commands that open them: the real windows would wait, modal.
// Its diagram print preview only notes how it was set up; its apply dialog
// gives the answer the test set, cancelled until one is.
#pragma once

#include "app/base/pending_calls.h"
#include "app/output/output_window_port.h"

#include <memory>

namespace testing_support {

class RecordedPrintPreview : public output::DiagramPrintPreview {
public:
    int32_t Setup(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                  int32_t lastColumn) override {
        shell::NotePendingCall("frmDiagramPrintPreview.Setup", custom, firstRung, lastRung, firstColumn, lastColumn);
        return 0;
    }
    void ShowModal() override {}
};

class NotingOutputPort : public output::OutputWindowPort {
public:
    std::unique_ptr<output::DiagramPrintPreview> LoadDiagramPrintPreview() override {
        return std::make_unique<RecordedPrintPreview>();
    }
    void ShowGenerateWireNumbers() override { shell::NotePendingCall("ShowGenerateWireNumbers"); }
    void ShowDocumentPrintPreview(int32_t documentKind) override {
        shell::NotePendingCall("ShowDocumentPrintPreview", documentKind);
    }
    void ShowExportWindow() override { shell::NotePendingCall("ShowExportWindow"); }
    bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument&) override {
        shell::NotePendingCall("ShowWireLabelPageOptions", measurementScale);
        return false;
    }
    output::WireLabelStart ShowApplyWireNumberLabels() override {
        shell::NotePendingCall("ShowApplyWireNumberLabels");
        return ApplyAnswer;
    }

    output::WireLabelStart ApplyAnswer;
};

} // namespace testing_support
