// Reading and storing transformers in their exchanged form, and finding the
// power-point entries and transformers placed in a cell.

#include "engine/model/power_sources.h"

#include "engine/model/record_forms.h"
#include "engine/state/engine_state.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

namespace tr10::model {
namespace {

template <class Accept>
int32_t firstEntryInCell(int32_t rung, int32_t side, int32_t column, Accept accept) {
    const std::vector<PowerPoint>& points = state::engineState().powerSources.powerPoints;
    for (size_t entry = 1; entry < points.size(); ++entry) {
        const PowerPoint& point = points[entry];
        if (accept(point.kind) && point.rung == rung && point.side == side && point.column == column) {
            return static_cast<int32_t>(entry);
        }
    }
    return 0;
}

} // namespace

void accessTransformer(std::vector<XfmrShort>& table, int32_t n, Xfmr* record, int32_t direction) {
    XfmrShort* stored = state::recordAt(table, n);
    if (stored == nullptr || record == nullptr) return;
    if (direction == 0) {
        shortToLong(*stored, *record);
    } else {
        longToShort(*record, *stored);
    }
}

int32_t powerPointEntryInCell(int32_t rung, int32_t side, int32_t column) {
    return firstEntryInCell(rung, side, column, [](int32_t) { return true; });
}

int32_t transformerAtCell(int32_t rung, int32_t side, int32_t column) {
    const std::vector<XfmrShort>& transformers = state::engineState().powerSources.transformers;
    for (size_t n = 1; n < transformers.size(); ++n) {
        const XfmrShort& transformer = transformers[n];
        if (transformer.rung == rung && transformer.side == side && transformer.column == column) {
            return static_cast<int32_t>(n);
        }
    }
    return 0;
}

int32_t supplyEntryInCell(int32_t rung, int32_t side, int32_t column) {
    return firstEntryInCell(rung, side, column, [](int32_t kind) { return kind <= kSupplyThreePhase; });
}

int32_t secondaryEntryInCell(int32_t rung, int32_t side, int32_t column) {
    return firstEntryInCell(rung, side, column, [](int32_t kind) { return kind > kSupplyThreePhase; });
}

} // namespace tr10::model
