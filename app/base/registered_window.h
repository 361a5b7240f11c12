// A window that the layers below its own reach while it lives: it registers
// itself in its slot of the program state as it is made and leaves the slot as
// it goes. Through its widget they show, hide or block it, or find their help
// items in it.
#pragma once

class QWidget;

namespace shell {

class RegisteredWindow {
public:
    virtual QWidget& Widget() = 0;

protected:
    // Registered, never owned through the interface.
    ~RegisteredWindow() = default;
};

// The registered window's widget; null while the slot is empty.
inline QWidget* WidgetOf(RegisteredWindow* window) { return window != nullptr ? &window->Widget() : nullptr; }

// Empties the slot when it still holds the window that goes.
template <class Slot>
void LeaveSlot(Slot*& slot, const RegisteredWindow* window) {
    if (slot == window) slot = nullptr;
}

} // namespace shell
