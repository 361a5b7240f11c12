// The pending document, help and download services: each notes its call
// with its arguments.

#include "app/documents/documents_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace documents {

using shell::NotePendingCall;

// Records each request for a print preview or the header and footer window through NotePendingCall
// and opens nothing; only Show hands back data, copied from the program state into the PRV_
// fields.
void ShowDocumentPrintPreview(int32_t documentKind) {
    NotePendingCall("ShowDocumentPrintPreview", documentKind);
}


void frmHeaderFooter::Setup(int32_t measurementUnit, int32_t headerDistance, int32_t footerDistance,
                            int32_t headerFooterSet) {
    NotePendingCall("frmHeaderFooter.Setup", measurementUnit, headerDistance, footerDistance, headerFooterSet);
}

void frmHeaderFooter::Show() {
    NotePendingCall("frmHeaderFooter.Show");
    const auto& results = shell::Program().pendingWindows.HeaderFooter;
    // Without an answer the fields stay as they are, so a new object reports a cancel.
    if (!results) return;
    PRV_Cancel = results->cancel;
    PRV_HeaderValue = results->headerValue;
    PRV_FooterValue = results->footerValue;
    PRV_FirstPageDifferent = results->firstPageDifferent;
}

} // namespace documents
