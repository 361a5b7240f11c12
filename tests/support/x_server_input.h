// Input that comes from the X server itself: the pointer moved, buttons
// pressed and keys typed through the server's test extension, so the
// program receives them as it would from a user. Needs a server in DISPLAY.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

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

    // The server hands the program its events in the order it made them, but
    // the program reads them on a thread of its own, which a busy machine can
    // hold back for seconds. A mark sent to one of the program's windows
    // (its X id) comes after every event of the input sent before it: once
    // the program has taken in the mark, it has taken in that input. Returns
    // the mark's number.
    int64_t sendMark(uint64_t window);
    // Whether the program has taken in the mark (or a later one).
    bool markTakenIn(int64_t mark) const;

    // A window another program shows on the screen, a top-level one whose
    // title starts with the text: its X id and its place on the screen.
    struct ScreenWindow {
        uint64_t id = 0;
        QRect place;
    };
    std::optional<ScreenWindow> otherProgramWindow(const char* titleStart) const;
    // Another program's top-most window on the screen at the point (a menu
    // it opened, say); none where it shows none.
    std::optional<ScreenWindow> otherProgramWindowAt(QPoint screen) const;

    // What the server shows in the area of the screen; a null picture when
    // it cannot be read.
    QImage screenPicture(const QRect& area) const;

private:
    class MarkFilter;

    // Other programs' top-level windows on the screen, top-most first; only
    // those whose title starts with the text, where one is given.
    std::vector<ScreenWindow> otherProgramWindows(const char* titleStart) const;

    void flush();

    void* m_display = nullptr;
    unsigned long m_markAtom = 0;
    int64_t m_lastMark = 0;
    std::unique_ptr<MarkFilter> m_marks;
};

} // namespace testing_support
