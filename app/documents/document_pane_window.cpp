// The registered document panes' text controls.

#include "app/documents/document_pane_window.h"

#include "app/base/program_state.h"

namespace documents {

DocumentTextControl* DocumentControlOf(int32_t kind) {
    const DocumentPaneWindow* window = shell::Program().windows.DocumentPanes;
    return window == nullptr ? nullptr : window->TextControl(kind);
}

} // namespace documents
