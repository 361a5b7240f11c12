// The power-point table, kept in the long form, and the transformer table,
// kept in the short form: transformers in their exchanged form, and which
// transformer a cell holds.
#pragma once

#include "engine/state/diagram_tables.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// Direction 0 widens transformer n into the record; any other direction
// stores the record as transformer n. Nothing for a null record or n outside
// the table.
void accessTransformer(std::vector<XfmrShort>& table, int32_t n, Xfmr* record, int32_t direction);

// The first transformer (from 1) whose middle cell is the cell; 0 when none is.
int32_t transformerAtCell(int32_t rung, int32_t side, int32_t column);

} // namespace tr10::model
