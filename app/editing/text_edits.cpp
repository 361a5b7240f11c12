// The commit of the in-place boxes, reached through the main window's interface.

#include "app/editing/text_edits.h"

#include "app/base/program_state.h"

namespace editing {

void CommitTextEdits() {
    shell::InPlaceTextBoxes* boxes = shell::Program().windows.TextBoxes;
    if (boxes == nullptr) return;
    boxes->CommitTextBox(0);
    boxes->CommitTextBox(1);
}

bool TextEditHasFocus() { return shell::Program().textEdits.FocusedTextBox != -1; }

} // namespace editing
