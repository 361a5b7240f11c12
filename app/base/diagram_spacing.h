// The diagram's cell spacing and size as the main window's toolbar shows them,
// and the size of the engine's tables. The main window's spacing bar shows
// them while it lives; without the window the engine is still changed and
// nothing is shown.
#pragma once

#include <cstdint>

namespace shell {

// What the spacing bar shows; registered by it while the main window lives.
class SpacingBarWindow {
public:
    virtual ~SpacingBarWindow() = default;
    virtual void ShowDiagramSpacingX() = 0;
    virtual void ShowDiagramSpacingY() = 0;
    virtual void ShowSpacingTextLayout() = 0;
    virtual void ShowDiagramSize() = 0;
    // The spacing buttons' tool tips for the spacing in pixels.
    virtual void ShowSpacingTips(int32_t horizontal, int32_t vertical) = 0;
};

// The spacing labels from the engine's 100 % sizes, and the text-layout
// choice (selected without acting on it).
void ShowDiagramSpacingX();
void ShowDiagramSpacingY();
void ShowSpacingTextLayout();

// Sizes the engine's diagram tables and shows the size: 0 when applied, -1,
// changing nothing, for a count below 1 or beyond the 16-bit size record.
int32_t SetDiagramSize(int32_t rungs, int32_t columns);
// The size in the top toolbar row: "40 x 12".
void ShowDiagramSize();

} // namespace shell
