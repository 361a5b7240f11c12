// Finding the document of a window id.

#include "app/documents/document_windows.h"

#include "app/base/form_helpers.h"
#include "app/documents/text_control/document_text_control.h"

#include <QApplication>

namespace documents {
namespace {

constexpr int32_t kEditableOnly = -1;

// The control the id names, or the one holding the focused widget when the
// id is the focus's: a child of a control (its viewport, an editor within it)
// reports its own id, or none.
const DocumentTextControl* controlOfWindow(int32_t window) {
    if (const auto* found = dynamic_cast<const DocumentWindow*>(platform::user::findWindow(window))) {
        return &found->control();
    }
    if (window != shell::FocusedWindowHandle()) return nullptr;
    for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* control = dynamic_cast<const DocumentTextControl*>(widget)) return control;
    }
    return nullptr;
}

} // namespace

int32_t DocumentIndexFromHwnd(int32_t window, int32_t mode) {
    const DocumentTextControl* control = controlOfWindow(window);
    if (control == nullptr) return -1;
    if (mode == kEditableOnly && control->EditMode() != kEditableMode) return -1;
    return control->documentKind();
}

} // namespace documents
