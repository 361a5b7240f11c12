// A diagram print preview that only notes how it was set up, a document
// print preview that only notes its kind and an export window that only notes
// its call, for the tests of the commands that open them: the real windows
// would wait, modal.
#pragma once

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/output/diagram_print_preview.h"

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

// Printing opens the recorded previews from now on.
inline void RecordPrintPreviews() {
    shell::Program().seams.LoadDiagramPrintPreview = [] { return std::make_unique<RecordedPrintPreview>(); };
    shell::Program().seams.ShowDocumentPrintPreview = [](int32_t documentKind) {
        shell::NotePendingCall("ShowDocumentPrintPreview", documentKind);
    };
    shell::Program().seams.ShowExportWindow = [] { shell::NotePendingCall("ShowExportWindow"); };
}

} // namespace testing_support
