// The window registry over the handle registry.

#include "platform/user/windows.h"

#include <utility>

namespace platform::user {

Handle registerWindow(std::unique_ptr<Window> window) {
    if (!window) return 0;
    return handles().add(std::move(window));
}

Window* findWindow(Handle window) { return handles().find<Window>(window); }

bool unregisterWindow(Handle window) {
    if (!findWindow(window)) return false;
    return handles().remove(window);
}

} // namespace platform::user
