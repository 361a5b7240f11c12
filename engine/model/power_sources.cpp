// Reading and storing transformers in their exchanged form, and finding the
// transformer placed in a cell.

#include "engine/model/power_sources.h"

#include "engine/model/record_forms.h"
#include "engine/state/engine_state.h"
#include "engine/state/table_access.h"

namespace tr10::model {

void accessTransformer(std::vector<XfmrShort>& table, int32_t n, Xfmr* record, int32_t direction) {
    XfmrShort* stored = state::recordAt(table, n);
    if (stored == nullptr || record == nullptr) return;
    if (direction == 0) {
        shortToLong(*stored, *record);
    } else {
        longToShort(*record, *stored);
    }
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

} // namespace tr10::model
