// What a new diagram does to the document text controls (0..3): empty
// texts, the template's pages and background, and starting documents.
// A kind without a control does nothing.
#pragma once

#include "app/documents/document_files.h"

#include <QString>
#include <cstdint>

namespace documents {

// Empties the main text and drops the headers and footers; raises no "text changed".
void ClearDocumentText(int32_t documentKind);
// The four margins and the orientation 0, before a page is set.
void ClearDocumentPageMargins(int32_t documentKind);
// The view mode and the first section's page.
void SetDocumentPage(int32_t documentKind, const DocumentPageLayout& page);
// The colour (0x00BBGGRR) behind the text.
void SetDocumentBackColour(int32_t documentKind, int32_t colour);
// Loads the file of the format (DocumentFileFormat) into the control as its
// whole document: 0, or the control's error number (document_errors.h).
int32_t LoadDocumentText(int32_t documentKind, const QString& path, int32_t format);

} // namespace documents
