// Finding the free place for a pasted block: the first from a start cell on
// where no cell of the block holds a symbol and its objects stay inside.
#pragma once

#include "app/editing/paste_block.h"
#include "tr10.h"

#include <cstdint>

namespace editing {

// The first free place of the block from the start cell on: 1 with the
// outs set, 0 when no place is free of symbols, -1 to -4 when the drawing
// objects would reach past an edge of the diagram.
int32_t FindPasteArea(int32_t pane, const HighlightArea& area, int32_t startRung, int32_t startColumn,
                      int32_t& outRung, int32_t& outColumn);

namespace paste {

// Sets the block's area to the free place from the start cell on (below 1:
// the cell after the pane's first shown one); false after the warning, with
// nothing changed, when there is none.
bool placeBlock(PasteBlock& block, int32_t startRung, int32_t startColumn);

} // namespace paste

} // namespace editing
