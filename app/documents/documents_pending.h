// Pending: the services of the documents, help and downloads subsystem that
// the shell calls. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else: it shows, inserts, checks
// and builds nothing, and answers with the value that says so.
#pragma once

#include "app/documents/document_files.h"
#include "app/documents/label_page_defaults.h"
#include "tr10.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace documents {

// Fills the wire-label sheet from the engine's label list; -1 on success.
// Pending: builds nothing and gives the answer a test set, else 0.
int32_t BuildWireLabelDocument(LabelDocument& labels, LabelDocumentFontInfo& font, int32_t firstColumn,
                               int32_t firstRow, bool showProgress);
void EditDocumentHyperlink(int32_t documentKind);
void EditDocumentActionLink(int32_t documentKind);
// The main window's label toolbar buttons.
void ribLabelToolbar_Click(int32_t index, int32_t value);
void InsertDocumentActionLink(int32_t documentKind, const QString& linkData, const QString& label);
void InsertDocumentHyperlink(int32_t documentKind);
// The current support address for the key. Pending: the default address.
QString LookupSupportEmail(const QString& key, const QString& defaultAddress);
void ResetWireLabelsDocument();
void ShowDocumentPrintPreview(int32_t documentKind);
// Keeps the document's simulation action links that point at the cell in
// step with it: mode 4 deletes them, mode 2 points them at the new cell.
void UpdateDocumentActionLinks(int32_t documentKind, int32_t mode, int32_t rung, int32_t side, int32_t column,
                               int32_t newRung, int32_t newSide, int32_t newColumn);
// A simulation action link of a document: its field, its link text and where it lies.
struct DocumentActionLink {
    int32_t fieldIndex = 0;
    QString text;
    int32_t position = 0;
};
// Appends the document's action links that point at the cell. Pending: none.
void FindDocumentActionLinks(std::vector<DocumentActionLink>& links, int32_t documentKind, int32_t rung,
                             int32_t side, int32_t column, int32_t firstField, int32_t lastField);
// The link's text rewritten for the cell's new place. Pending: the text unchanged.
QString EditActionLinkText(const QString& text, int32_t documentKind, int32_t newRung, int32_t newSide,
                           int32_t newColumn);
// Stores a rewritten text in the document's link.
void SetDocumentActionLinkText(int32_t documentKind, const DocumentActionLink& link, const QString& text);
void ShowLabelTemplateName(const QString& name);
// Sends the symbol's action link to the workbook: mode 0 toggle, 1 deactivate, 2 activate.
void SendActionLinkToWorkbook(int32_t classType, int32_t rung, int32_t side, int32_t column, int32_t mode);
// The actions of a simulation action link's data, slot by slot from 1.
// Pending: an empty record (no actions, no label).
PanelButtonStructure ParseActionLinkText(const QString& linkData);
// Positive when the label page is valid. Pending: 0, not found valid.
int32_t ValidateLabelPage(int32_t measurementScale, const LabelDocument& labels, bool showMessages);

// Forgets the simulation action links shown as targets over the diagram.
void ClearActionLinkTargets();
// A link field of the document was clicked; the data is the field's.
void DocumentLinkClicked(int32_t documentKind, const QString& fieldData);
// A hyperlink was clicked: opens its target; a failure is told the user.
void OpenClickedHyperlink(const QString& target);

// The header and footer window. Pending: Setup and Show note their calls;
// Show gives the results a test set (the program's pending window answers),
// else a cancel.
class frmHeaderFooter {
public:
    // The unit 0 inches or 1 millimetres, the distances in twips and the header and footer set.
    void Setup(int32_t measurementUnit, int32_t headerDistance, int32_t footerDistance, int32_t headerFooterSet);
    // Shown modally.
    void Show();

    bool PRV_Cancel = true;
    // Inches.
    double PRV_HeaderValue = 0;
    double PRV_FooterValue = 0;
    bool PRV_FirstPageDifferent = false;
};

} // namespace documents
