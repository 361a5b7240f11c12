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

void EditDocumentHyperlink(int32_t documentKind) { NotePendingCall("EditDocumentHyperlink", documentKind); }
void EditDocumentActionLink(int32_t documentKind) { NotePendingCall("EditDocumentActionLink", documentKind); }
void ribLabelToolbar_Click(int32_t index, int32_t value) {
    NotePendingCall("frmMain.ribLabelToolbar.Click", index, value);
}

void InsertDocumentActionLink(int32_t documentKind, const QString& linkData, const QString& label) {
    NotePendingCall("InsertDocumentActionLink", documentKind, linkData, label);
}
void InsertDocumentHyperlink(int32_t documentKind) { NotePendingCall("InsertDocumentHyperlink", documentKind); }

QString LookupSupportEmail(const QString& key, const QString& defaultAddress) {
    NotePendingCall("LookupSupportEmail", key, defaultAddress);
    return defaultAddress;
}

void ResetWireLabelsDocument() { NotePendingCall("ResetWireLabelsDocument"); }
void ShowDocumentPrintPreview(int32_t documentKind) {
    NotePendingCall("ShowDocumentPrintPreview", documentKind);
}
void UpdateDocumentActionLinks(int32_t documentKind, int32_t mode, int32_t rung, int32_t side, int32_t column,
                               int32_t newRung, int32_t newSide, int32_t newColumn) {
    NotePendingCall("UpdateDocumentActionLinks", documentKind, mode, rung, side, column, newRung, newSide, newColumn);
}
void FindDocumentActionLinks(std::vector<DocumentActionLink>&, int32_t documentKind, int32_t rung, int32_t side,
                             int32_t column, int32_t firstField, int32_t lastField) {
    NotePendingCall("FindDocumentActionLinks", documentKind, rung, side, column, firstField, lastField);
}
QString EditActionLinkText(const QString& text, int32_t documentKind, int32_t newRung, int32_t newSide,
                           int32_t newColumn) {
    NotePendingCall("EditActionLinkText", text, documentKind, newRung, newSide, newColumn);
    return text;
}
void SetDocumentActionLinkText(int32_t documentKind, const DocumentActionLink& link, const QString& text) {
    NotePendingCall("SetDocumentActionLinkText", documentKind, link.fieldIndex, text);
}
void ShowLabelTemplateName(const QString& name) { NotePendingCall("ShowLabelTemplateName", name); }

int32_t ValidateLabelPage(int32_t measurementScale, const LabelDocument& labels, bool showMessages) {
    NotePendingCall("ValidateLabelPage", measurementScale, templateName(labels), showMessages);
    return 0;
}

void ClearActionLinkTargets() { NotePendingCall("ClearActionLinkTargets"); }
void DocumentLinkClicked(int32_t documentKind, const QString& fieldData) {
    NotePendingCall("DocumentLinkClicked", documentKind, fieldData);
}
void OpenClickedHyperlink(const QString& target) { NotePendingCall("OpenClickedHyperlink", target); }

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
void SendActionLinkToWorkbook(int32_t classType, int32_t rung, int32_t side, int32_t column, int32_t mode) {
    NotePendingCall("SendActionLinkToWorkbook", classType, rung, side, column, mode);
}

PanelButtonStructure ParseActionLinkText(const QString& linkData) {
    NotePendingCall("ParseActionLinkText", linkData);
    return PanelButtonStructure{};
}

} // namespace documents
