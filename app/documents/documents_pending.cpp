// The pending document, help and download services: each notes its call.

#include "app/documents/documents_pending.h"

#include "app/base/pending_calls.h"

#include <cstring>

namespace documents {

using shell::NotePendingCall;

int32_t BuildWireLabelDocument(LabelDocument&, LabelDocumentFontInfo&, int32_t, int32_t, bool) {
    NotePendingCall("BuildWireLabelDocument");
    return 0;
}

LabelDocument DefaultLabelTemplate() {
    NotePendingCall("DefaultLabelTemplate");
    LabelDocument blank{};
    std::memset(blank.name, ' ', sizeof blank.name);
    return blank;
}

void DocumentImageProperties(int32_t) { NotePendingCall("DocumentImageProperties"); }
void ConnectDocumentBars(int32_t) { NotePendingCall("ConnectDocumentBars"); }

int32_t DocumentIndexFromHwnd(int32_t, int32_t) {
    NotePendingCall("DocumentIndexFromHwnd");
    return -1;
}

void EditDocumentHyperlink(int32_t) { NotePendingCall("EditDocumentHyperlink"); }
void EditDocumentActionLink(int32_t) { NotePendingCall("EditDocumentActionLink"); }
void ExportDocument(int32_t) { NotePendingCall("ExportDocument"); }
void ribDocumentToolbar_Click(int32_t, int32_t) { NotePendingCall("frmMain.ribDocumentToolbar.Click"); }
void ribLabelToolbar_Click(int32_t, int32_t) { NotePendingCall("frmMain.ribLabelToolbar.Click"); }

int32_t GetLayerButtonIndex(int32_t) {
    NotePendingCall("GetLayerButtonIndex");
    return -1;
}

void InsertDocumentActionLink(int32_t, const QString&, const QString&) { NotePendingCall("InsertDocumentActionLink"); }
void InsertDocumentHyperlink(int32_t) { NotePendingCall("InsertDocumentHyperlink"); }
void InsertFileIntoDocument(int32_t) { NotePendingCall("InsertFileIntoDocument"); }
void InsertImageIntoDocument(int32_t) { NotePendingCall("InsertImageIntoDocument"); }

QString LookupSupportEmail(const QString&, const QString& defaultAddress) {
    NotePendingCall("LookupSupportEmail");
    return defaultAddress;
}

void PickDocumentColour(int32_t, int32_t) { NotePendingCall("PickDocumentColour"); }
void ResetWireLabelsDocument() { NotePendingCall("ResetWireLabelsDocument"); }
void SelectDocumentTable(QTextEdit*) { NotePendingCall("SelectDocumentTable"); }
void SelectDocumentTableRow(QTextEdit*) { NotePendingCall("SelectDocumentTableRow"); }
void SelectDocumentTableCell(QTextEdit*) { NotePendingCall("SelectDocumentTableCell"); }
void ShowActiveHelpTopic(int32_t) { NotePendingCall("ShowActiveHelpTopic"); }
void ShowDocumentColours(int32_t) { NotePendingCall("ShowDocumentColours"); }
void ShowDocumentPrintPreview(int32_t) { NotePendingCall("ShowDocumentPrintPreview"); }
void ShowLabelTemplateName(const QString&) { NotePendingCall("ShowLabelTemplateName"); }
void UpdateActiveHelpFromCursor() { NotePendingCall("UpdateActiveHelpFromCursor"); }

int32_t ValidateLabelPage(int32_t, const LabelDocument&, bool) {
    NotePendingCall("ValidateLabelPage");
    return 0;
}

} // namespace documents
