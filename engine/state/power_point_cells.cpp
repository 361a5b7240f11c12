// The power-point entries placed in a cell.

#include "engine/state/power_point_cells.h"

#include "engine/state/power_source_tables.h"
#include "tr10/constants.h"

#include <cstddef>
#include <vector>

namespace tr10::state {
namespace {

// Scans the power-point table in order, matching position and a kind test that each public
// function supplies, so the lowest-numbered match wins when entries share a cell. Entry 0 is
// skipped, which leaves 0 free to mean that nothing matched.
template <class Accept>
int32_t firstEntryInCell(int32_t rung, int32_t side, int32_t column, Accept accept) {
    const std::vector<PowerPoint>& points = powerSources().powerPoints;
    for (size_t entry = 1; entry < points.size(); ++entry) {
        const PowerPoint& point = points[entry];
        if (accept(point.kind) && point.rung == rung && point.side == side && point.column == column) {
            return static_cast<int32_t>(entry);
        }
    }
    return 0;
}

} // namespace

int32_t powerPointEntryInCell(int32_t rung, int32_t side, int32_t column) {
    return firstEntryInCell(rung, side, column, [](int32_t) { return true; });
}

int32_t supplyEntryInCell(int32_t rung, int32_t side, int32_t column) {
    return firstEntryInCell(rung, side, column, [](int32_t kind) { return kind <= kSupplyThreePhase; });
}

int32_t secondaryEntryInCell(int32_t rung, int32_t side, int32_t column) {
    // Complements the supply test, so an entry passes exactly one of the two; a cell holding both
    // sorts gives each function its own entry.
    return firstEntryInCell(rung, side, column, [](int32_t kind) { return kind > kSupplyThreePhase; });
}

} // namespace tr10::state
