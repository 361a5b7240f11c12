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

class QTextEdit;

namespace documents {

// Fills the wire-label sheet from the engine's label list; -1 on success.
// Pending: builds nothing and gives the answer a test set, else 0.
int32_t BuildWireLabelDocument(LabelDocument& labels, LabelDocumentFontInfo& font, int32_t firstColumn,
                               int32_t firstRow, bool showProgress);
// The image options of the document.
void DocumentImageProperties(int32_t documentKind);
void EditDocumentHyperlink(int32_t documentKind);
void EditDocumentActionLink(int32_t documentKind);
void ExportDocument(int32_t documentKind);
// The main window's document and label toolbar buttons.
void ribDocumentToolbar_Click(int32_t index, int32_t value);
void ribLabelToolbar_Click(int32_t index, int32_t value);
void InsertDocumentActionLink(int32_t documentKind, const QString& linkData, const QString& label);
void InsertDocumentHyperlink(int32_t documentKind);
void InsertFileIntoDocument(int32_t documentKind);
void InsertImageIntoDocument(int32_t documentKind);
// The current support address for the key. Pending: the default address.
QString LookupSupportEmail(const QString& key, const QString& defaultAddress);
// Which: 1 the text colour, 0 the background colour.
void PickDocumentColour(int32_t documentKind, int32_t which);
void ResetWireLabelsDocument();
void SelectDocumentTable(QTextEdit* textControl);
void SelectDocumentTableRow(QTextEdit* textControl);
void SelectDocumentTableCell(QTextEdit* textControl);
// -1 clears the help pane.
void ShowActiveHelpTopic(int32_t topicId);
void ShowDocumentColours(int32_t documentKind);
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
void UpdateActiveHelpFromCursor();
// Positive when the label page is valid. Pending: 0, not found valid.
int32_t ValidateLabelPage(int32_t measurementScale, const LabelDocument& labels, bool showMessages);

// What a new diagram does to the document text controls (0..3). Pending:
// each only notes its call; no control is changed or loaded.
void ClearDocumentText(int32_t documentKind);
// The four margins and the orientation 0, before a page is set.
void ClearDocumentPageMargins(int32_t documentKind);
void SetDocumentPage(int32_t documentKind, const DocumentPageLayout& page);
void SetDocumentBackColour(int32_t documentKind, int32_t colour);
// Loads the file of the format into the control: 0, or the run-time error
// number. Pending: the answer a test set, else 0.
int32_t LoadDocumentText(int32_t documentKind, const QString& path, int32_t format);

} // namespace documents
