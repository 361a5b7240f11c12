// The diagram's cell spacing: the engine's 100 % geometry and text layouts
// for a spacing, with the size limit a spacing must keep.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace projects {

// The spacing in pixels at 100 % lies in this range.
inline constexpr int32_t kSmallestSpacing = 15;
inline constexpr int32_t kLargestSpacing = 115;

// The engine's geometry at 100 % (its symbol-size entry 2).
SymbolSizeStructure ReferenceSizes();

// The spacing in pixels at 100 %, each clamped to 15..115: 0 when applied;
// -1, with the engine unchanged, when the diagram would grow past the size
// limit (the message says which way). Shows the zoom values when asked. It
// does not redraw.
int32_t SetDiagramSpacing(int32_t horizontal, int32_t vertical, bool showZoom);

} // namespace projects
