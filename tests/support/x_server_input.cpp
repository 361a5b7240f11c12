// The X test extension behind XServerInput; Xlib stays inside this file,
// since its macros clash with Qt's and GoogleTest's names.

#include "tests/support/x_server_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <vector>

namespace testing_support {
namespace {

Display* display(void* handle) { return static_cast<Display*>(handle); }

} // namespace

XServerInput::XServerInput() {
    Display* opened = XOpenDisplay(nullptr);
    if (opened == nullptr) return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(opened, &event, &error, &major, &minor)) {
        XCloseDisplay(opened);
        return;
    }
    // A key is down only between its two scripted events; on a starved
    // machine that can outlast the server's repeat delay, and a held Ctrl+V
    // would paste again and again.
    XAutoRepeatOff(opened);
    XSync(opened, False);
    m_display = opened;
}

XServerInput::~XServerInput() {
    if (m_display != nullptr) XCloseDisplay(display(m_display));
}

void XServerInput::moveTo(QPoint screen) {
    if (m_display == nullptr) return;
    XTestFakeMotionEvent(display(m_display), -1, screen.x(), screen.y(), CurrentTime);
    flush();
}

void XServerInput::button(int button, bool down) {
    if (m_display == nullptr) return;
    XTestFakeButtonEvent(display(m_display), static_cast<unsigned>(button), down ? True : False, CurrentTime);
    flush();
}

void XServerInput::key(const char* name, bool down) {
    if (m_display == nullptr) return;
    const KeyCode code = XKeysymToKeycode(display(m_display), XStringToKeysym(name));
    if (code == 0) return;
    XTestFakeKeyEvent(display(m_display), code, down ? True : False, CurrentTime);
    flush();
}

void XServerInput::chord(std::initializer_list<const char*> names) {
    const std::vector<const char*> keys(names);
    for (const char* name : keys) key(name, true);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) key(*it, false);
}

// Waits until the server has taken every request, so what follows sees its effect.
void XServerInput::flush() { XSync(display(m_display), False); }

} // namespace testing_support
