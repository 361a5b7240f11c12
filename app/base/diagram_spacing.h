// The diagram's cell spacing and size: the engine's 100 % geometry and text
// layouts for a spacing, the size of its tables, and how the main window's
// toolbar shows both. The main window's spacing bar carries these out; without
// the window the engine is still changed and nothing is shown.
#pragma once

#include <cstdint>

namespace shell {

// The spacing in pixels at 100 %, each clamped to 15..115: 0 when applied;
// -1, with the engine unchanged, when the diagram would grow past the size
// limit (the message says which way). Shows the zoom values when asked. It
// does not redraw.
int32_t SetDiagramSpacing(int32_t horizontal, int32_t vertical, bool showZoom);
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
