// The window registry: the program registers the windows the engine writes
// into (list boxes, labels, edit controls, picture boxes) and hands the engine
// their 32-bit ids, which come from the one handle registry.
#pragma once

#include "platform/handles/handle_registry.h"

#include <memory>

namespace platform::user {

enum class WindowKind { ListBox, Label, EditControl, PictureBox };

// A registered window. The program derives from it to bind one of its own
// controls; the operations the engine performs on a window are added here as
// the engine comes to need them.
class Window : public HandleObject {
public:
    explicit Window(WindowKind kind) : m_kind(kind) {}
    virtual ~Window() = default;
    WindowKind kind() const { return m_kind; }

    // The font the window shows its text in; the window does not own it.
    // A program control overrides this to apply the font to itself.
    virtual void setFont(Handle font) { m_font = font; }
    Handle font() const { return m_font; }

private:
    WindowKind m_kind;
    Handle m_font = 0;
};

// Takes ownership and returns the window's new non-zero id; 0 for no window.
Handle registerWindow(std::unique_ptr<Window> window);

// The window behind an id; null when the id is not a registered window.
Window* findWindow(Handle window);

// Removes a window from the registry; false when the id is not a registered
// window (an id of another kind of object is left alone).
bool unregisterWindow(Handle window);

} // namespace platform::user
