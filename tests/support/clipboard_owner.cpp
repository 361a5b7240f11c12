// A second program that owns an X selection (CLIPBOARD or PRIMARY) with a
// text, as another application on the desktop would, gives the text a given
// number of times (the list of its forms, TARGETS, is always given) and then
// quits at once, leaving the selection without an owner; 0 gives it until the
// program is ended or another takes the selection. It writes "owning" on a
// line of its own once it owns the selection.
//   clipboard_owner CLIPBOARD|PRIMARY TEXT TIMES

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Atoms {
    Atom selection;
    Atom targets;
    Atom utf8;
};

// Answers one request: the list of forms, the text in a text form, or a
// refusal (no property) for any other form. True when the text was given.
bool answer(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms, const std::string& text) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = request.property != None ? request.property : request.target;
    if (request.target == atoms.targets) {
        const Atom forms[] = {atoms.targets, atoms.utf8, XA_STRING};
        XChangeProperty(display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(forms), 3);
    } else if (request.target == atoms.utf8 || request.target == XA_STRING) {
        XChangeProperty(display, request.requestor, reply.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    } else {
        reply.property = None;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    return request.target == atoms.utf8 || request.target == XA_STRING;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: clipboard_owner CLIPBOARD|PRIMARY TEXT TIMES\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "clipboard_owner: no X server\n");
        return 1;
    }
    const Atoms atoms{XInternAtom(display, argv[1], False), XInternAtom(display, "TARGETS", False),
                      XInternAtom(display, "UTF8_STRING", False)};
    const std::string text = argv[2];
    const long times = std::strtol(argv[3], nullptr, 10);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, atoms.selection, window, CurrentTime);
    if (XGetSelectionOwner(display, atoms.selection) != window) {
        std::fprintf(stderr, "clipboard_owner: could not own %s\n", argv[1]);
        return 1;
    }
    std::printf("owning\n");
    std::fflush(stdout);
    for (long given = 0; times == 0 || given < times;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear) break;
        if (event.type != SelectionRequest) continue;
        if (answer(display, event.xselectionrequest, atoms, text)) ++given;
        XFlush(display);
    }
    XCloseDisplay(display);
    return 0;
}
