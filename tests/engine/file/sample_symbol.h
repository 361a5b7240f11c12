// Test support: a multi-cell symbol definition that uses every part of the
// data file (body objects of both record forms, two picture items, every
// run of cell records, a vertical-cell address), and a grid to load it into.
#pragma once

#include "engine/model/multi_cell_symbol_definition.h"

#include <cstdint>

namespace testing_support {

// A terminal strip (kind 2) one column wide and two rungs high: body a frame
// and a framed text box in font " arial ", item 1 an unwired screw, item 2 a
// wired one, the left-column cells of rung lines 1 and 2 with their items,
// flow references, offsets, conduction and lines; the first vertical cell
// inside the block (s 0, r 1, c 2) with items 3, 0, 0, 0 and a second text
// box in "ARIAL" as item 3.
tr10::model::MultiCellSymbolDefinition sampleStripDefinition();

// Resets the engine and sets up a grid of the size with pane 0 and the
// 100 % geometry at zoom 1 and empty text tables.
void setUpSymbolGrid(int16_t rungs, int16_t columns);

} // namespace testing_support
