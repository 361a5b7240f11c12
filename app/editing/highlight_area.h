// The highlighted block of cells as the operations on it walk it: row by
// row, each row the cells of one side of one rung.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <functional>

namespace editing {

// One cell of the block and the row (from 0) it lies in.
struct BlockCell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t row = 0;
};

// Whether the walk adds the block's rung and column move offsets, as the
// operations during and after a move do.
enum class BlockPlace { AsSelected, Moved };

// Visits every cell of the block in row order: rows alternate between the
// column cells and the rung cells when the block holds both, and the rung
// advances after each rung-cell row (after each row when it holds column
// cells only). Column-cell rows start the record's column offset to the right.
void WalkHighlightArea(const HighlightArea& area, BlockPlace place, const std::function<void(const BlockCell&)>& visit);

}  // namespace editing
