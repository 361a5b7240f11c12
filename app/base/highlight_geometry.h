// The pixel rectangle of the highlighted block of cells in a pane, from the
// symbol boxes of its corner cells and their connecting lines.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace shell {

// The block's area and outline rectangles in the pane (diagram pixels,
// right and bottom exclusive) from its first cell: the engine's first
// highlighted cell with fromEngine non-zero, else the record's; with
// withDescriptions the cells' description boxes count too. The outline
// becomes the area, its extension and the move offsets 0.
void CalcHighlightAreaGeometry(int32_t pane, HighlightArea& area, int32_t fromEngine, int32_t withDescriptions);

} // namespace shell
