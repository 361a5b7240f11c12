// The mouse buttons as the window system itself holds them down, asked of it
// directly: a release the program never heard (let go over a window a modal
// one blocks, or taken by a window that has closed) is up there while the
// input state still holds the button down.
#pragma once

#include <functional>
#include <optional>

namespace platform::user {

struct MouseButtonsDown {
    bool left = false;
    bool right = false;
    bool middle = false;
};

// The window system is the X server, asked on the program's own connection;
// where the program runs on none (offscreen) it cannot say. Tests stand in
// for its answer; an empty source asks it again.
void setWindowSystemMouseButtonsSource(std::function<std::optional<MouseButtonsDown>()> source);

// Whether the input state holds a button down that the window system has up.
bool heldButtonIsUpInWindowSystem();

// Every button the input state holds down but the window system has up is
// let go, as if its release had been heard; the state never takes a press
// from it, and stays as it is where the window system cannot say.
void letGoOfButtonsUpInWindowSystem();

} // namespace platform::user
