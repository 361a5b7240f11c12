// The limits of symbol pictures that start-up sets for the symbol editor.
#pragma once

#include <cstdint>

namespace symbols {

// The side of the symbol editor's drawing grid, in picture units (odd: the
// centre unit is 15).
inline constexpr int32_t SymbolGridSize = 31;
// The most drawing objects one frame may hold in the editor.
inline constexpr int32_t MaxObjectsPerFrame = 200;
// The entries of one frame table.
inline constexpr int32_t FrameTableEntries = 65;

} // namespace symbols
