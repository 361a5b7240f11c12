// The relation tables: symbol draw commands and their ranges, common-point,
// switch-group and assignment members and their ranges, with whole-record
// and range-pair field access.
#pragma once

#include "engine/model/record_forms.h"
#include "engine/state/table_access.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tr10::model {

// Record n in the form the program exchanges (the long form of a two-form
// record); nothing for a null record or n outside the table.
template <class Stored, class Exchanged>
void getExchangedRecord(const std::vector<Stored>& table, int32_t n, Exchanged* record) {
    const Stored* stored = state::recordAt(table, n);
    if (stored == nullptr || record == nullptr) return;
    if constexpr (std::is_same_v<Stored, Exchanged>) {
        *record = *stored;
    } else {
        shortToLong(*stored, *record);
    }
}

template <class Stored, class Exchanged>
void setExchangedRecord(std::vector<Stored>& table, int32_t n, const Exchanged* record) {
    Stored* stored = state::recordAt(table, n);
    if (stored == nullptr || record == nullptr) return;
    if constexpr (std::is_same_v<Stored, Exchanged>) {
        *stored = *record;
    } else {
        longToShort(*record, *stored);
    }
}

// The switch-group tables take a negative upper bound as 0.
template <class Record>
bool sizeSwitchGroupTable(std::vector<Record>& table, int32_t upperBound, bool keep) {
    return state::sizeTable(table, std::max(upperBound, 0), keep);
}

enum class PairEnd { First, Last };

// One end of pair n, sign-extended; 0 outside the table.
int32_t pairEnd(const std::vector<RangePair>& table, int32_t n, PairEnd end);
// Stores the low 16 bits of the value; nothing outside the table.
void setPairEnd(std::vector<RangePair>& table, int32_t n, PairEnd end, int32_t value);

// The key byte of assignment n (0 instantaneous, 1 delayed); 0 outside the table.
int32_t assignmentMode(const std::vector<LadAssignmentShort>& table, int32_t n);

} // namespace tr10::model
