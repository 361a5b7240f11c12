// The rung-usage table: per rung, which columns of each side hold something,
// so that loops over the grid visit only the used cells.
#pragma once

#include <cstdint>
#include <vector>

namespace tr10::state {

// Record r (1..R): the lowest and highest used column of either side, and
// per side the first and last used column (an empty side: first 0, last -1).
// Record 0 summarises the grid: first[0] the top used rung, first[1] the
// leftmost used column, last[0] the bottom used rung, last[1] the rightmost
// used column (0 and -1 when nothing is used); its lowest and highest are unused.
struct RungUsage {
    int16_t lowest = 0;
    int16_t highest = 0;
    int16_t first[2] = {0, 0};
    int16_t last[2] = {0, 0};
};

// Re-creates the table with one cleared record per rung 0..rungs; refused,
// leaving the table as it was, for a negative rung count.
bool sizeRungUsage(std::vector<RungUsage>& table, int32_t rungs);

std::vector<RungUsage>& rungUsage();

} // namespace tr10::state
