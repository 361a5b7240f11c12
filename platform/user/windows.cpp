// The window registry over the handle registry, and the text and lines
// windows keep for the engine.

#include "platform/user/windows.h"

#include <utility>

namespace platform::user {
namespace {

// A window of another kind gives null just as an unknown id does, so the list box functions below
// have one failure to answer.
Window* findListBox(Handle window) {
    Window* found = findWindow(window);
    return found && found->kind() == WindowKind::ListBox ? found : nullptr;
}

} // namespace

int32_t Window::insertLine(int32_t index, const std::string& line) {
    // With three lines, -1 becomes 3 and appends; 3 itself is accepted too, while 4 is refused
    // with -1 and changes nothing.
    if (index == -1) index = static_cast<int32_t>(m_lines.size());
    if (index < 0 || static_cast<size_t>(index) > m_lines.size()) return -1;
    m_lines.insert(m_lines.begin() + index, line);
    m_linesChanged = true;
    return index;
}

bool Window::deleteLine(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_lines.size()) return false;
    m_lines.erase(m_lines.begin() + index);
    m_linesChanged = true;
    return true;
}

// Copies the deque into the vector when a change has marked it stale, otherwise returns the last
// copy. The reference is to the window's own vector, so a later call after a change overwrites
// what the caller sees.
const std::vector<std::string>& Window::lines() const {
    if (m_linesChanged) {
        m_gatheredLines.assign(m_lines.begin(), m_lines.end());
        m_linesChanged = false;
    }
    return m_gatheredLines;
}

Handle registerWindow(std::unique_ptr<Window> window) {
    if (!window) return 0;
    return handles().add(std::move(window));
}

Window* findWindow(Handle window) { return handles().find<Window>(window); }

bool unregisterWindow(Handle window) {
    // The typed lookup comes first because remove is given just the id, with no kind to check.
    if (!findWindow(window)) return false;
    return handles().remove(window);
}

int32_t listBoxLineCount(Handle window) {
    const Window* listBox = findListBox(window);
    return listBox ? static_cast<int32_t>(listBox->lineCount()) : 0;
}

int32_t listBoxInsertLine(Handle window, int32_t index, const std::string& line) {
    Window* listBox = findListBox(window);
    return listBox ? listBox->insertLine(index, line) : -1;
}

bool listBoxDeleteLine(Handle window, int32_t index) {
    Window* listBox = findListBox(window);
    return listBox && listBox->deleteLine(index);
}

void setWindowText(Handle window, const std::string& text) {
    // setText is virtual, so a program control's override runs here.
    if (Window* found = findWindow(window)) found->setText(text);
}

namespace {

// Adds the window's client origin times the sign to the point.
bool shiftByClientOrigin(Handle window, int32_t& x, int32_t& y, int32_t sign) {
    const Window* found = findWindow(window);
    if (!found) return false;
    const ScreenOrigin origin = found->clientOrigin();
    // With the origin at (100, 50), the screen point (130, 70) and sign -1 give the client point
    // (30, 20); sign 1 takes it back.
    x += sign * origin.x;
    y += sign * origin.y;
    return true;
}

} // namespace

bool screenToClient(Handle window, int32_t& x, int32_t& y) { return shiftByClientOrigin(window, x, y, -1); }

bool clientToScreen(Handle window, int32_t& x, int32_t& y) { return shiftByClientOrigin(window, x, y, 1); }

} // namespace platform::user
