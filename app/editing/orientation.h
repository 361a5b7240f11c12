// Turning and flipping a placed symbol: the orientation bits brought to one
// of their four forms, the wire styles that follow the lines, and the update
// of a cell's record for a new orientation.
#pragma once

#include "tr10.h"

#include <array>
#include <cstdint>

namespace editing {

// The orientation bits of a cell: bit 0 half turn, bits 2 and 3 the flips.
constexpr int32_t kHalfTurnBit = 1 << 0;
constexpr int32_t kFlipVerticalBit = 1 << 2;
constexpr int32_t kFlipHorizontalBit = 1 << 3;

// After one bit was toggled: two flips are a half turn, a half turn and a
// flip are the other flip; any other combination stays.
int32_t NormalizeOrientationBits(int32_t bits);

// Re-orders the cell's six wire-style indexes (line-code entries 1..6) for
// the orientation: a pair of entries exchanges its styles when exactly one of
// the two takes a wire style. Each orientation is its own inverse.
void SwapLineWireStyles(int32_t side, int32_t orientation, const SymbolLineCode& lineCode,
                        std::array<uint8_t, 6>& wireStyles);

// Toggles the orientation bit of the packed cell read from (rung, side,
// column), re-applies the symbol's line code, dashed bits and wire styles for
// the new orientation and stores the cell with its neighbours' stub marks.
// Marks the diagram modified and clears undo; the caller redraws.
void ToggleSymbolOrientation(int32_t rung, int32_t side, int32_t column, LadIndexCellShort cell, int32_t bit);

} // namespace editing
