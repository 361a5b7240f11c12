// Bounds-checked access to the engine's tables (vectors 0..n): a record
// outside the table is never touched, whatever index a caller passes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tr10::state {

// The largest upper bound a table may be given: record numbers and counts
// are 16-bit in the records and in the diagram file.
constexpr int32_t kLargestUpperBound = 32767;

// The most entries a grid table (cells, grid points) may hold: far beyond any
// diagram that fits the panes' pixel range, yet refused before an allocation
// could exhaust the machine.
constexpr size_t kLargestGridTable = size_t{1} << 24;

template <class Record>
Record* recordAt(std::vector<Record>& table, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)] : nullptr;
}

template <class Record>
const Record* recordAt(const std::vector<Record>& table, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)] : nullptr;
}

// The table's upper bound; -1 for a table that does not exist yet.
template <class Record>
int32_t upperBoundOf(const std::vector<Record>& table) {
    return static_cast<int32_t>(table.size()) - 1;
}

// Re-creates the table as 0..upperBound. keep false: every record zero;
// keep true: the records still in range stay and new ones are zero. An upper
// bound outside 0..kLargestUpperBound is refused and leaves the table as it was.
template <class Record>
bool sizeTable(std::vector<Record>& table, int32_t upperBound, bool keep) {
    if (upperBound < 0 || upperBound > kLargestUpperBound) return false;
    const size_t size = static_cast<size_t>(upperBound) + 1;
    if (!keep) table.clear();
    table.resize(size, Record{});
    return true;
}

// Copies a record into the table; nothing for a null record or an index
// outside the table.
template <class Record>
void storeRecord(std::vector<Record>& table, int32_t index, const Record* record) {
    Record* destination = recordAt(table, index);
    if (destination && record) *destination = *record;
}

// Copies a record of the table to the caller; nothing for a null destination
// or an index outside the table.
template <class Record>
void copyRecord(const std::vector<Record>& table, int32_t index, Record* destination) {
    const Record* source = recordAt(table, index);
    if (source && destination) *destination = *source;
}

// One value of a record of the table, 0 for an index outside the table.
template <class Record, class Value>
int32_t valueOf(const std::vector<Record>& table, int32_t index, Value Record::*member) {
    const Record* record = recordAt(table, index);
    return record ? static_cast<int32_t>(record->*member) : 0;
}

} // namespace tr10::state
