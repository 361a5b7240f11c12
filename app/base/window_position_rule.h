// The rule that keeps a window at least its minimum size (the main window's
// 550 by 350 pixels unless given) and reachable on the screen, applied to a
// proposed position and size.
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
inline constexpr int32_t kMainWindowLeastWidth = 550;
inline constexpr int32_t kMainWindowLeastHeight = 350;
void ApplyWindowPositionRule(WindowPlacement& proposal, bool maximised, int32_t screenWidth, int32_t screenHeight,
                             int32_t minimumWidth = kMainWindowLeastWidth,
                             int32_t minimumHeight = kMainWindowLeastHeight);

} // namespace shell
