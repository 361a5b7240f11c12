// A new diagram's document text controls.

#include "app/documents/new_diagram_documents.h"

#include "app/base/skins.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"

#include <QPalette>
#include <QTextDocument>

namespace documents {

// These functions look up a document's control afresh on each call and change the document through
// it, so nothing is held here between calls. Text is emptied through the control's parts, page
// changes go to the first section alone, and a load hands back the control's own error number.
void ClearDocumentText(int32_t documentKind) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    control->ReplaceContentQuietly([](DocumentParts& parts) {
        parts.mainText().clear();
        parts.setHeaderFooterSet(0);
    });
}

void ClearDocumentPageMargins(int32_t documentKind) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    // The page is read first and written back whole, so its width and height stay while the other
    // values become 0.
    SectionPage page = control->SectionPageOf(1);
    page.orientation = 0;
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = 0;
    control->SetSectionPage(1, page);
}

void SetDocumentPage(int32_t documentKind, const DocumentPageLayout& layout) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    control->SetViewMode(layout.viewMode);
    control->SetSectionPage(1, SectionPage{layout.pageWidth, layout.pageHeight, layout.orientation, layout.leftMargin,
                                           layout.rightMargin, layout.topMargin, layout.bottomMargin});
}

void SetDocumentBackColour(int32_t documentKind, int32_t colour) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    // Starting from the control's present palette leaves its other colour roles as they are.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, shell::QtColour(colour));
    control->setPalette(palette);
}

int32_t LoadDocumentText(int32_t documentKind, const QString& path, int32_t format) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    // A missing control gives 0, the same number as a load that worked.
    if (control == nullptr) return 0;
    return control->Load(path, 0, format).number;
}

} // namespace documents
