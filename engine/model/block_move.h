// Moving the highlighted block by a rung and a column offset with everything
// that refers to its cells, and asking whether the block holds one symbol.
#pragma once

#include "tr10/records.h"

#include <cstdint>

namespace tr10::model {

// Moves every cell of the block by the area's rung and column move offsets,
// carrying along transformers, power points, assignments, common points,
// switch groups, panel-button targets, crossover marks and multi-cell
// symbols, then recomputes the crossing marks, the rung usage and the
// multi-cell symbols' objects, outlines and picture items.
// The move is refused, changing nothing, when a destination cell lies outside
// the diagram or holds anything that is not itself a cell of the block, when
// the block holds only part of a transformer or of a multi-cell symbol, or
// when the block has no cells. Returns whether the block was moved (zero
// offsets leave it where it is and count as moved).
// Only a moved power point marks the diagram modified; other cells move
// without touching the flag (transformers re-created mark it themselves).
bool moveHighlightedCells(const HighlightArea& area);

// The symbol pointer every cell of the block holds; 0 when two cells differ,
// kNoBlockCells when the block has no cell.
constexpr int32_t kNoBlockCells = -32000;
int32_t sharedSymbolPointerOfBlock(const HighlightArea& area);

} // namespace tr10::model
