// The rule that keeps the main window at least 550 by 350 pixels and
// reachable on the screen, applied to a proposed position and size.
#pragma once

#include <cstdint>

namespace shell {

// A proposed window position and size in pixels.
struct WindowPlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t cx = 0;
    int32_t cy = 0;
};

// Edits the proposal in place; a proposal with a 0 size is left alone.
void ApplyWindowPositionRule(WindowPlacement& proposal, bool maximised, int32_t screenWidth, int32_t screenHeight);

} // namespace shell
