// The crossover table: one mark choice per grid point where a rung line
// meets a column line, and the list of marks the choice selects from.
#pragma once

#include <cstdint>
#include <vector>

namespace tr10::model {

// Entry (r, c), r 1..rungs and c 1..columns, belongs to the grid point at the
// right end of the horizontal cell (r, 1, c). Its value is a position in the
// crossover settings' mark list, not a mark style.
struct LadXoverTable {
    int32_t rungs = 0;
    int32_t columns = 0;
    std::vector<uint8_t> entries;  // row by row
};

// Re-creates the table for rungs x columns, all 0; false (nothing changed)
// when either count is outside 0..32767 or the table would be unreasonably
// large.
bool sizeLadXover(int32_t rungs, int32_t columns);

// Entry (rung, column), or null outside the table.
uint8_t* ladXoverEntry(int32_t rung, int32_t column);

// Derives the number of selections and the mark list from the connection and
// no-connection options; an option pair without a rule leaves both as they are.
void deriveXoverSelections();

} // namespace tr10::model
