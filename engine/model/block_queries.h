// What a highlighted block of cells holds: the dash style of its connecting
// lines (read and changed), what one cell holds, and the engine's list of the
// distinct things that blocks and the selected drawing objects hold.
#pragma once

#include "engine/state/ladder_index.h"
#include "engine/state/query_lists.h"
#include "tr10/records.h"

#include <cstdint>
#include <span>

namespace tr10::model {

// -2 when the block holds no styled line, -1 when two of its styled lines
// differ, else their shared dash bit (0 solid, 1 dotted). A styled line of a
// symbol cell (no transformer cell) is a connection point that its line code
// marks as taking part; of an empty or wire cell, a connecting line that is
// present and more than a stub.
int32_t blockLineStyle(const state::LadderIndex& index, const HighlightArea& area);

// Sets every styled line of the block dotted or solid. Returns how many dash
// bits changed.
int32_t setBlockLineStyle(state::LadderIndex& index, const HighlightArea& area, bool dotted);

// What the cell holds: (-99, 0) empty, (-99, pointer) a power point or
// transformer middle cell, (class type, class) a symbol, (-1, 0) a wire,
// (-4, kind) a cell of a multi-cell symbol; (0, 0) for anything else and for
// a cell outside the grid.
state::BlockContentsEntry cellContents(int32_t rung, int32_t side, int32_t column);

// The contents list: operation 1 adds what the block's cells hold, 2 (with
// the object flag 1) adds (-98, kind) for the selected drawing-layer objects,
// each pair only once; both create the list when it does not exist and
// return n. Operation 3 copies entries 0..n as (kind, identifier) pairs into
// the pairs, as many as fit, and returns 0; 4 returns n; -1 empties the list
// and returns 0. Until the list exists n is 0. Another operation returns 0.
int32_t accessBlockContents(int32_t operation, const HighlightArea* area, int32_t objectFlag,
                            std::span<int32_t> pairs);

} // namespace tr10::model
