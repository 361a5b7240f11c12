// Reading and storing transformers in their exchanged form.

#include "engine/model/power_sources.h"

#include "engine/model/record_forms.h"
#include "engine/state/table_access.h"

namespace tr10::model {

void accessTransformer(std::vector<XfmrShort>& table, int32_t n, Xfmr* record, int32_t direction) {
    XfmrShort* stored = recordAt(table, n);
    if (stored == nullptr || record == nullptr) return;
    if (direction == 0) {
        shortToLong(*stored, *record);
    } else {
        longToShort(*record, *stored);
    }
}

} // namespace tr10::model
