// The window registry: the program registers the windows the engine writes
// into (list boxes, labels, edit controls, picture boxes) and hands the engine
// their 32-bit ids, which come from the one handle registry.
#pragma once

#include "platform/handles/handle_registry.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::user {

struct ScreenOrigin {
    int32_t x = 0;
    int32_t y = 0;
};

// TopLevel: a window of its own on the screen, registered so that others can name it by its handle;
// Button: a toolbar button, registered for the same reason.
enum class WindowKind { ListBox, Label, EditControl, PictureBox, TopLevel, Button };

// A registered window. The program derives from it to bind one of its own
// controls; the operations the engine performs on a window are added here as
// the engine comes to need them.
class Window : public HandleObject {
public:
    static constexpr HandleFamily kFamily = HandleFamily::Window;
    using FamilyBase = Window;

    explicit Window(WindowKind kind) : HandleObject(kFamily), m_kind(kind) {}
    virtual ~Window() = default;
    WindowKind kind() const { return m_kind; }

    // The font the window shows its text in; the window does not own it.
    // A program control overrides this to apply the font to itself.
    virtual void setFont(Handle font) { m_font = font; }
    Handle font() const { return m_font; }

    // The window's text (a label's caption) and a list box's lines, kept
    // here; a program control overrides these to show the change and calls
    // them too. Texts are single-byte.
    virtual void setText(const std::string& text) { m_text = text; }
    const std::string& text() const { return m_text; }
    // Inserts a line before line `index` (from 0), or at the end for -1;
    // returns the line's position, or -1 for an index past the end.
    virtual int32_t insertLine(int32_t index, const std::string& line);
    // Removes line `index`; false when there is no such line.
    virtual bool deleteLine(int32_t index);
    // The lines top to bottom, gathered when asked for after a change.
    const std::vector<std::string>& lines() const;
    size_t lineCount() const { return m_lines.size(); }

    // Where the window's client area starts on the screen; a program control
    // overrides this to report where it is shown.
    virtual ScreenOrigin clientOrigin() const { return m_clientOrigin; }
    void setClientOrigin(ScreenOrigin origin) { m_clientOrigin = origin; }

private:
    WindowKind m_kind;
    ScreenOrigin m_clientOrigin;
    Handle m_font = 0;
    std::string m_text;
    // A log adds each line at the top: a deque takes it there without moving the rest.
    std::deque<std::string> m_lines;
    mutable std::vector<std::string> m_gatheredLines;
    mutable bool m_linesChanged = false;
};

// Takes ownership and returns the window's new non-zero id; 0 for no window.
Handle registerWindow(std::unique_ptr<Window> window);

// The window behind an id; null when the id is not a registered window.
Window* findWindow(Handle window);

// Removes a window from the registry; false when the id is not a registered
// window (an id of another kind of object is left alone).
bool unregisterWindow(Handle window);

// What the engine asks of windows by id, as messages to them: an id that is
// not a registered window, or a list-box request to a window that is not a
// list box, has no effect and answers 0 lines, position -1 or false.
int32_t listBoxLineCount(Handle window);
int32_t listBoxInsertLine(Handle window, int32_t index, const std::string& line);
bool listBoxDeleteLine(Handle window, int32_t index);
void setWindowText(Handle window, const std::string& text);
// A point on the screen in the window's client coordinates; false, leaving
// the point as it is, when the id is not a registered window.
bool screenToClient(Handle window, int32_t& x, int32_t& y);
// The reverse: a point in the window's client coordinates on the screen.
bool clientToScreen(Handle window, int32_t& x, int32_t& y);

} // namespace platform::user
