// The pending document, help and download services: each notes its call
// with its arguments; a label record is noted by its template name.

#include "app/documents/documents_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace documents {
namespace {

QString templateName(const LabelDocument& labels) {
    return QString::fromLatin1(labels.name, sizeof labels.name).trimmed();
}

} // namespace

using shell::NotePendingCall;

int32_t BuildWireLabelDocument(LabelDocument& labels, LabelDocumentFontInfo&, int32_t firstColumn, int32_t firstRow,
                               bool showProgress) {
    NotePendingCall("BuildWireLabelDocument", templateName(labels), firstColumn, firstRow, showProgress);
    return shell::PendingAnswer("BuildWireLabelDocument", 0);
}

void ribLabelToolbar_Click(int32_t index, int32_t value) {
    NotePendingCall("frmMain.ribLabelToolbar.Click", index, value);
}


QString LookupSupportEmail(const QString& key, const QString& defaultAddress) {
    NotePendingCall("LookupSupportEmail", key, defaultAddress);
    return defaultAddress;
}

void ResetWireLabelsDocument() { NotePendingCall("ResetWireLabelsDocument"); }
void ShowDocumentPrintPreview(int32_t documentKind) {
    NotePendingCall("ShowDocumentPrintPreview", documentKind);
}
void ShowLabelTemplateName(const QString& name) { NotePendingCall("ShowLabelTemplateName", name); }


void frmHeaderFooter::Setup(int32_t measurementUnit, int32_t headerDistance, int32_t footerDistance,
                            int32_t headerFooterSet) {
    NotePendingCall("frmHeaderFooter.Setup", measurementUnit, headerDistance, footerDistance, headerFooterSet);
}

void frmHeaderFooter::Show() {
    NotePendingCall("frmHeaderFooter.Show");
    const auto& results = shell::Program().pendingWindows.HeaderFooter;
    if (!results) return;
    PRV_Cancel = results->cancel;
    PRV_HeaderValue = results->headerValue;
    PRV_FooterValue = results->footerValue;
    PRV_FirstPageDifferent = results->firstPageDifferent;
}

} // namespace documents
