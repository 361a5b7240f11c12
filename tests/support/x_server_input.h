// Input that comes from the X server itself: the pointer moved, buttons
// pressed and keys typed through the server's test extension, so the
// program receives them as it would from a user. Needs a server in DISPLAY.
#pragma once

#include <QPoint>
#include <initializer_list>

namespace testing_support {

class XServerInput {
public:
    XServerInput();
    ~XServerInput();
    XServerInput(const XServerInput&) = delete;
    XServerInput& operator=(const XServerInput&) = delete;

    // False when no server could be reached or it lacks the test extension.
    bool connected() const { return m_display != nullptr; }

    // The pointer to a point of the screen.
    void moveTo(QPoint screen);
    // Mouse button 1 (left), 2 (middle) or 3 (right) down or up.
    void button(int button, bool down);
    // A key down or up, named as X names its keysyms ("Delete", "Control_L", "z").
    void key(const char* name, bool down);
    // The keys pressed in order and released in the reverse order, as a chord.
    void chord(std::initializer_list<const char*> names);

private:
    void flush();

    void* m_display = nullptr;
};

} // namespace testing_support
