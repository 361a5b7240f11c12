// Ties the main window's document bars to one document's control: from then
// on they show its caret's format, paragraph, page and place.

#include "app/documents/bars/document_bars.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"

namespace documents {

void ConnectDocumentBars(int32_t documentKind) {
    DocumentControls* controls = shell::Program().windows.MainDocuments;
    if (controls == nullptr) return;
    const bool known = documentKind >= 0 && documentKind < static_cast<int32_t>(controls->txMainDocument.size());
    DocumentTextControl* control = known ? controls->txMainDocument[static_cast<size_t>(documentKind)] : nullptr;
    for (DocumentRuler* ruler : controls->TXRuler1) ruler->tie(control);
    controls->TXButtonBar1->tie(control);
    controls->TXStatusBar1->tie(control);
}

} // namespace documents
