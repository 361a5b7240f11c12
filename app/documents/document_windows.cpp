// Finding the document of a window id.

#include "app/documents/document_windows.h"

#include "app/documents/document_text_control.h"

namespace documents {
namespace {

constexpr int32_t kEditableOnly = -1;

} // namespace

int32_t DocumentIndexFromHwnd(int32_t window, int32_t mode) {
    const auto* found = dynamic_cast<const DocumentWindow*>(platform::user::findWindow(window));
    if (found == nullptr) return -1;
    const DocumentTextControl& control = found->control();
    if (mode == kEditableOnly && control.EditMode() != kEditableMode) return -1;
    return control.documentKind();
}

} // namespace documents
