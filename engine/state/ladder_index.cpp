// Creating the ladder index and finding its cells.

#include "engine/state/ladder_index.h"

#include "engine/state/table_access.h"

#include <cstddef>
#include <new>
#include <utility>

namespace tr10::state {
namespace {

// Sizes the table that the header's cell accessors address and reports its bounds; the members
// change only after the new cells have been allocated.
bool isCount(int32_t count) { return count >= 0 && count <= kLargestUpperBound; }

} // namespace

bool LadderIndex::create(int32_t rungs, int32_t columns) {
    if (!isCount(rungs) || !isCount(columns)) return false;
    // Counts are upper bounds, so index 0 adds one entry: 10 rungs and 4 columns give 11 * 2 * 5 =
    // 110 cells.
    const size_t cellCount = (static_cast<size_t>(rungs) + 1) * kSides * (static_cast<size_t>(columns) + 1);
    if (cellCount > kLargestGridTable) return false;
    std::vector<LadIndexCellShort, LargeTableAllocator<LadIndexCellShort>> cells;
    try {
        cells.assign(cellCount, LadIndexCellShort{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Cells and bounds must change together, because cell() tests only the bounds before indexing.
    m_cells = std::move(cells);
    m_rungs = rungs;
    m_columns = columns;
    return true;
}

int32_t LadderIndex::upperBound(int32_t dimension) const {
    switch (dimension) {
    case 1: return m_rungs;
    case 2: return m_cells.empty() ? -1 : kSides - 1;
    case 3: return m_columns;
    default: return 0;
    }
}

} // namespace tr10::state
