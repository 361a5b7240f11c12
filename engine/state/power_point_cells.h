// Which power-point entry or transformer a cell of the grid holds: table
// questions that the hit tests, the drawing and the simulation all ask.
#pragma once

#include <cstdint>

namespace tr10::state {

// The first power-point entry placed in the cell, of any kind; 0 when none is.
int32_t powerPointEntryInCell(int32_t rung, int32_t side, int32_t column);

// The first power-point entry placed in the cell that is a supply terminal
// (kind 1..3), or a transformer secondary (kind above 3); 0 when none is.
int32_t supplyEntryInCell(int32_t rung, int32_t side, int32_t column);
int32_t secondaryEntryInCell(int32_t rung, int32_t side, int32_t column);

} // namespace tr10::state
