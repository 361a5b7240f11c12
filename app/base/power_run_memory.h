// What the power switch keeps from a power-on to the power-off: the panel
// buttons' busy flags, page and press flags, and the tool windows that were
// shown when it went on.
#pragma once

#include <array>
#include <cstdint>

namespace shell {

constexpr int32_t kPanelButtonCount = 20;

struct PowerRunMemory {
    // One per panel button 0..19, non-zero while that button's actions run.
    std::array<int32_t, kPanelButtonCount> PanelButtonBusy{};
    // The first panel button of the page on show and one press flag per
    // button; a new diagram starts again at button 0 with every flag clear.
    int32_t PanelButtonPage = 0;
    std::array<int32_t, kPanelButtonCount> PanelButtonPressed{};
    // Whether the symbol library window and the drawing-tool options window
    // were visible at power-on; the power-off shows those again.
    bool SymbolLibraryWasVisible = false;
    bool DrawingToolOptionsWereVisible = false;
};

} // namespace shell
