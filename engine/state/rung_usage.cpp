// Sizing the rung-usage table.

#include "engine/state/rung_usage.h"

#include "engine/state/table_access.h"

namespace tr10::state {

bool sizeRungUsage(std::vector<RungUsage>& table, int32_t rungs) { return sizeTable(table, rungs, false); }

} // namespace tr10::state
