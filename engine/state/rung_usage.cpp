// Sizing the rung-usage table.

#include "engine/model/rung_usage.h"

#include "engine/model/table_access.h"

namespace tr10::model {

bool sizeRungUsage(std::vector<RungUsage>& table, int32_t rungs) { return sizeTable(table, rungs, false); }

} // namespace tr10::model
