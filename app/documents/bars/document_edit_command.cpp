// The shown document's edit commands by code.

#include "app/documents/bars/document_edit_command.h"

#include "app/base/program_state.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/bars/document_toolbar.h"

#include <array>
#include <utility>

namespace documents {
namespace document_edit_codes {

// The edit codes and the toolbar buttons that carry them.
constexpr std::array<std::pair<int32_t, int32_t>, 5> kButtonOfCode = {{{0, 1}, {1, 3}, {2, 4}, {11, 6}, {12, 7}}};
// This code and the next have no toolbar button in the table, so they act on the control directly.
constexpr int32_t kDeleteSelection = 13;
constexpr int32_t kSelectAll = 14;

} // namespace document_edit_codes

using namespace document_edit_codes;

// Codes in the table return before a control is looked up, leaving the work to the toolbar: 11
// becomes a click on button 6. For the rest a missing control ends the call, and deletion also
// needs CanCopy to be true.
void DocumentEditCommand(int32_t code) {
    for (const auto& codeButton : kButtonOfCode) {
        if (codeButton.first == code) {
            ribDocumentToolbar_Click(codeButton.second, 1);
            return;
        }
    }
    DocumentTextControl* control = DocumentControlOf(shell::Program().views.CurrentDocumentKind);
    if (control == nullptr) return;
    if (code == kDeleteSelection && control->CanCopy()) control->DeleteSelection();
    if (code == kSelectAll) control->SelectAll();
}

} // namespace documents
