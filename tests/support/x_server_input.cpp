// The X test extension behind XServerInput; Xlib stays inside this file,
// since its macros clash with Qt's and GoogleTest's names.

#include "tests/support/x_server_input.h"

// Qt's headers come before Xlib's, whose macros (Bool, Status) they refuse.
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <cstring>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

namespace testing_support {
namespace {

// Drives the pointer, buttons and keys over a connection to the X server that is separate from
// Qt's, so the events reach the program through the server. The constructor sets m_display only
// when the server and its test extension are there; without it, input calls do nothing and queries
// come back empty. sendMark puts a numbered client message behind the input already sent,
// MarkFilter catches it among Qt's native events and keeps its number, and markTakenIn compares
// against that number. The window queries go through the root window's children from the top down
// and leave out this process's own windows by their pid.
Display* display(void* handle) { return static_cast<Display*>(handle); }

// The server sets this bit in the type of events that come from XSendEvent, as the marks do. It is
// masked off before comparing: 0xA1 becomes 0x21, which is XCB_CLIENT_MESSAGE.
constexpr uint8_t kSentEventBit = 0x80;

// The process that shows the window, as its _NET_WM_PID says; 0 when it does not say.
long windowProcess(Display* server, Window window) {
    const Atom pidAtom = XInternAtom(server, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    // A window without the property still gives Success, with no items, so the item count decides
    // whether there is a pid to read.
    if (XGetWindowProperty(server, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data != nullptr && items == 1) {
        // Xlib returns 32-bit property items as an array of longs, even where a long has 64 bits,
        // so the value is read as an unsigned long.
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    // Freed outside the branch above, so that a value the checks turned down is released too.
    if (data != nullptr) XFree(data);
    return pid;
}

// Compares only as many bytes as start has: "Help" matches "Help - Fuse". A window without a title
// never matches.
bool titleStartsWith(Display* server, Window window, const char* start) {
    char* title = nullptr;
    const bool starts = XFetchName(server, window, &title) != 0 && title != nullptr &&
                        std::strncmp(title, start, std::strlen(start)) == 0;
    if (title != nullptr) XFree(title);
    return starts;
}

// The window's children, top-most last.
std::vector<Window> childrenOf(Display* server, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    if (XQueryTree(server, window, &root, &parent, &children, &count) != 0 && children != nullptr) {
        found.assign(children, children + count);
    }
    if (children != nullptr) XFree(children);
    return found;
}

} // namespace

// Counts the marks as the program's event loop takes them from the server's
// stream, before Qt sees them; a mark is the test's own and goes no further.
class XServerInput::MarkFilter final : public QAbstractNativeEventFilter {
public:
    // Registers itself, so the application object must exist before the filter is made.
    explicit MarkFilter(uint32_t atom) : m_atom(atom) { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~MarkFilter() override {
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    MarkFilter(const MarkFilter&) = delete;
    MarkFilter& operator=(const MarkFilter&) = delete;

    // Returning true ends the event's way here; false passes it on to Qt. The event type is
    // checked first, because only an xcb event may be cast to the structures below.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~kSentEventBit) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type != m_atom || client->format != 32) return false;
        // Marks arrive in the order they were sent, so the latest number also answers for the
        // marks before it.
        m_taken = static_cast<int64_t>(client->data.data32[0]);
        return true;
    }

    int64_t taken() const { return m_taken; }

private:
    uint32_t m_atom;
    // Zero means no mark yet, since sendMark numbers them from 1.
    int64_t m_taken = 0;
};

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
    // False creates the atom if the server doesn't have it yet. Atoms are shared by all
    // connections to a server, so the number is the same in the events Qt's connection reads.
    m_markAtom = XInternAtom(opened, "_TRELLISANDE_TEST_INPUT_MARK", False);
    XSync(opened, False);
    // Set last, so a non-null m_display means that both the connection and the extension are
    // there.
    m_display = opened;
}

XServerInput::~XServerInput() {
    m_marks.reset();
    if (m_display != nullptr) XCloseDisplay(display(m_display));
}

int64_t XServerInput::sendMark(uint64_t window) {
    if (m_display == nullptr) return 0;
    // Made with the first mark rather than in the constructor, since a fixture can hold this
    // object before the application exists. It must be in place before the mark is sent.
    if (!m_marks) m_marks = std::make_unique<MarkFilter>(static_cast<uint32_t>(m_markAtom));
    XEvent mark{};
    mark.xclient.type = ClientMessage;
    mark.xclient.window = static_cast<Window>(window);
    mark.xclient.message_type = m_markAtom;
    mark.xclient.format = 32;
    mark.xclient.data.l[0] = static_cast<long>(++m_lastMark);
    // With an empty event mask the server delivers the event to the client that created the
    // window, here the program's Qt connection.
    XSendEvent(display(m_display), static_cast<Window>(window), False, NoEventMask, &mark);
    flush();
    return m_lastMark;
}

// A later mark counts for an earlier one: once 4 is taken, 3 is too. False until a first mark has
// been sent.
bool XServerInput::markTakenIn(int64_t mark) const { return m_marks && m_marks->taken() >= mark; }

// Top-level windows of other programs that the server shows, top-most first.
std::vector<XServerInput::ScreenWindow> XServerInput::otherProgramWindows(const char* titleStart) const {
    std::vector<ScreenWindow> found;
    if (m_display == nullptr) return found;
    Display* server = display(m_display);
    const std::vector<Window> stacked = childrenOf(server, DefaultRootWindow(server));
    // childrenOf lists the top-most window last, so going backwards gives the top-most first,
    // which both callers rely on.
    for (auto window = stacked.rbegin(); window != stacked.rend(); ++window) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(server, *window, &attributes) == 0 || attributes.map_state != IsViewable) continue;
        const long pid = windowProcess(server, *window);
        // A window that names no process is left out, as it can't be told from the program's own.
        if (pid == 0 || pid == static_cast<long>(::getpid())) continue;
        if (titleStart != nullptr && !titleStartsWith(server, *window, titleStart)) continue;
        // The position is relative to the parent, which is the root window here, so it is already
        // in screen coordinates.
        found.push_back({*window, QRect(attributes.x, attributes.y, attributes.width, attributes.height)});
    }
    return found;
}

std::optional<XServerInput::ScreenWindow> XServerInput::otherProgramWindow(const char* titleStart) const {
    const std::vector<ScreenWindow> found = otherProgramWindows(titleStart);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::optional<XServerInput::ScreenWindow> XServerInput::otherProgramWindowAt(QPoint screen) const {
    // The first hit is the top-most one. No title is asked for, so untitled windows such as menus
    // are found as well.
    for (const ScreenWindow& window : otherProgramWindows(nullptr)) {
        if (window.place.contains(screen)) return window;
    }
    return std::nullopt;
}

QImage XServerInput::screenPicture(const QRect& area) const {
    if (m_display == nullptr || area.isEmpty()) return {};
    Display* server = display(m_display);
    XImage* shown = XGetImage(server, DefaultRootWindow(server), area.x(), area.y(),
                              static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes,
                              ZPixmap);
    if (shown == nullptr) return {};
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // The pixel's top byte is not part of the colour, so it is set to opaque: 0x00336699
            // becomes 0xff336699.
            picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(shown, x, y)) | 0xff000000u);
        }
    }
    XDestroyImage(shown);
    return picture;
}

void XServerInput::moveTo(QPoint screen) {
    if (m_display == nullptr) return;
    // Screen -1 means the screen the pointer is on now.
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
    // The keysym becomes a physical key without its Shift state: "A" and "a" press the same key,
    // so Shift has to be pressed separately. An unknown name gives code 0 and sends nothing.
    const KeyCode code = XKeysymToKeycode(display(m_display), XStringToKeysym(name));
    if (code == 0) return;
    XTestFakeKeyEvent(display(m_display), code, down ? True : False, CurrentTime);
    flush();
}

// For "Control_L", "v" the order is Control_L down, v down, v up, Control_L up, so the modifier is
// held for the whole of the other key's press.
void XServerInput::chord(std::initializer_list<const char*> names) {
    const std::vector<const char*> keys(names);
    for (const char* name : keys) key(name, true);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) key(*it, false);
}

// Waits until the server has taken every request, so what follows sees its effect.
void XServerInput::flush() { XSync(display(m_display), False); }

} // namespace testing_support
