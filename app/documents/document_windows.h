// The document text controls as registered windows: finding which document,
// if any, a window id names, so that the Edit commands can reach the
// document that has the focus.
#pragma once

#include "platform/user/windows.h"

#include <cstdint>

namespace documents {

class DocumentTextControl;

// The registry's record of a document text control.
class DocumentWindow : public platform::user::Window {
public:
    explicit DocumentWindow(DocumentTextControl& control)
        : platform::user::Window(platform::user::WindowKind::EditControl), m_control(control) {}
    DocumentTextControl& control() const { return m_control; }

private:
    DocumentTextControl& m_control;
};

// The document kind 0 to 3 whose text control has the window id, or holds
// the focused widget when the id is the focus's; with mode -1 only a control
// that is editable (edit mode 0) counts, with mode 0 any. -1 when the window
// is no document's.
int32_t DocumentIndexFromHwnd(int32_t window, int32_t mode);

} // namespace documents
