// The power-point table, kept in the long form, and the transformer table,
// kept in the short form: transformers in their exchanged form, and which
// transformer a cell holds.
#pragma once

#include "engine/model/grid_services.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tr10::model {

// Direction 0 widens transformer n into the record; any other direction
// stores the record as transformer n. Nothing for a null record or n outside
// the table.
void accessTransformer(std::vector<XfmrShort>& table, int32_t n, Xfmr* record, int32_t direction);

// The first transformer (from 1) whose middle cell is the cell; 0 when none is.
int32_t transformerAtCell(int32_t rung, int32_t side, int32_t column);

// Sets of three power-point entries: set s owns entries 3s - 2 .. 3s, one
// flow bit each, so the flow words hold ten sets at most.
constexpr int32_t kEntriesPerSet = 3;
constexpr int32_t kMostSourceSets = 10;
constexpr int32_t firstEntryOfSet(int32_t set) { return kEntriesPerSet * set - 2; }

// The three cells of the transformer whose middle cell is given, first (left
// or top) to last: one rung above and below on side 1, one column left and
// right on side 0.
std::array<GridCell, 3> transformerCells(int32_t rung, int32_t side, int32_t column);

// 1 + the largest display id of the supply entries before the last set; 1
// when there is none.
int32_t nextPowerPointDisplayId();

// The first entry of the first supply set whose terminal cells are some but
// not all highlighted; 0 when none is.
int32_t partlyHighlightedSupplySet();

// Whether the two other cells of the transformer that owns the cell have a
// highlight of exactly 1; the cell itself is not looked at.
bool isEntireTransformerHighlighted(int32_t rung, int32_t side, int32_t column);

// The number of placed entries (supplies and secondaries) of that colour index.
int32_t placedEntriesWithColour(int32_t colourIndex);

} // namespace tr10::model
