// The X server asked for the pointer's buttons on the program's own
// connection, and the input state's buttons brought into line with it.

#include "platform/user/window_system_buttons.h"

#include "platform/user/input_state.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <xcb/xcb.h>

namespace platform::user {
namespace {

std::function<std::optional<MouseButtonsDown>()>& source() {
    static std::function<std::optional<MouseButtonsDown>()> standIn;
    return standIn;
}

std::optional<MouseButtonsDown> askXServer() {
    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr) return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) return std::nullopt;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (reply == nullptr) return std::nullopt;
    const uint16_t mask = reply->mask;
    std::free(reply);
    return MouseButtonsDown{(mask & XCB_BUTTON_MASK_1) != 0, (mask & XCB_BUTTON_MASK_3) != 0,
                            (mask & XCB_BUTTON_MASK_2) != 0};
}

// Each button with its place in the input state and in the window system's answer.
struct ButtonKey {
    VirtualKey key;
    bool MouseButtonsDown::*down;
};
constexpr ButtonKey kButtonKeys[] = {
    {VK_LBUTTON, &MouseButtonsDown::left},
    {VK_RBUTTON, &MouseButtonsDown::right},
    {VK_MBUTTON, &MouseButtonsDown::middle},
};

// The window system is asked only when the input state holds a button: the
// polls call here on every tick.
bool anyButtonHeld() {
    for (const ButtonKey& button : kButtonKeys) {
        if (keyHeldNow(button.key)) return true;
    }
    return false;
}

// The buttons down now, as the window system says.
std::optional<MouseButtonsDown> windowSystemMouseButtons() { return source() ? source()() : askXServer(); }

} // namespace

void setWindowSystemMouseButtonsSource(std::function<std::optional<MouseButtonsDown>()> standIn) {
    source() = std::move(standIn);
}

bool heldButtonIsUpInWindowSystem() {
    if (!anyButtonHeld()) return false;
    const std::optional<MouseButtonsDown> system = windowSystemMouseButtons();
    if (!system) return false;
    for (const ButtonKey& button : kButtonKeys) {
        if (!((*system).*button.down) && keyHeldNow(button.key)) return true;
    }
    return false;
}

void letGoOfButtonsUpInWindowSystem() {
    if (!anyButtonHeld()) return;
    const std::optional<MouseButtonsDown> system = windowSystemMouseButtons();
    if (!system) return;
    for (const ButtonKey& button : kButtonKeys) {
        if (!((*system).*button.down)) setKeyDown(button.key, false);
    }
}

} // namespace platform::user
