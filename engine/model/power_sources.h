// The power-point table, kept in the long form, and the transformer table,
// kept in the short form.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// Both tables exist only once the program sizes them for a diagram.
struct PowerSourceTables {
    std::vector<PowerPoint> powerPoints;
    std::vector<XfmrShort> transformers;
};

// Direction 0 widens transformer n into the record; any other direction
// stores the record as transformer n. Nothing for a null record or n outside
// the table.
void accessTransformer(std::vector<XfmrShort>& table, int32_t n, Xfmr* record, int32_t direction);

} // namespace tr10::model
