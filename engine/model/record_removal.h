// Removing a run of records from a table: the later records move down and
// the table shrinks by the run's length, keeping the rest.
#pragma once

#include "engine/state/table_access.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// Removes records first .. first + count - 1. Refused, leaving the table as
// it was, unless the run lies within 1..upper bound; a count of 0 removes
// nothing and succeeds.
template <class Record>
bool removeRecords(std::vector<Record>& table, int32_t first, int32_t count = 1) {
    if (count == 0) return true;
    if (first < 1 || count < 0 || int64_t{first} + count - 1 > state::upperBoundOf(table)) return false;
    const auto begin = table.begin() + first;
    table.erase(begin, begin + count);
    return true;
}

} // namespace tr10::model
