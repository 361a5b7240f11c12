// The limits of symbol pictures that start-up sets for the symbol editor.
#pragma once

#include <cstdint>

namespace symbols {

// The side of the symbol box, in picture units.
inline constexpr int32_t SymbolBoxUnits = 31;
// The most drawing objects one symbol may hold.
inline constexpr int32_t MaxSymbolObjects = 200;
// The entries of one frame table.
inline constexpr int32_t FrameTableEntries = 65;

} // namespace symbols
