// Access to range pairs and assignment keys.

#include "engine/model/relation_tables.h"

namespace tr10::model {

// Reads and writes single fields of table records through a lookup that gives null outside the
// table, so such an index reads as 0 and stores nothing.
int32_t pairEnd(const std::vector<RangePair>& table, int32_t n, PairEnd end) {
    const RangePair* pair = state::recordAt(table, n);
    if (pair == nullptr) return 0;
    return end == PairEnd::First ? pair->first : pair->last;
}

// Ends are 16 bits wide: storing 40000 reads back as -25536.
void setPairEnd(std::vector<RangePair>& table, int32_t n, PairEnd end, int32_t value) {
    RangePair* pair = state::recordAt(table, n);
    if (pair == nullptr) return;
    (end == PairEnd::First ? pair->first : pair->last) = static_cast<int16_t>(value);
}

int32_t assignmentMode(const std::vector<LadAssignmentShort>& table, int32_t n) {
    const LadAssignmentShort* assignment = state::recordAt(table, n);
    return assignment ? assignment->key : 0;
}

} // namespace tr10::model
