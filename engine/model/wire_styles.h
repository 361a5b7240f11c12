// The diagram's wire-style table, and the survey and change of the wire
// styles of a highlighted block's cells.
#pragma once

#include "engine/model/ladder_index.h"
#include "tr10/records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

using WireStyles = std::vector<DiagramWireStyle>;

// Operation 0 reads the upper bound; 1 re-creates the table 0..n empty, 2
// resizes it to 0..n keeping records, 3 appends one empty record, -1 removes
// record n. Returns the upper bound after the operation, or 0 for an unknown
// operation. A size beyond the table's limit or a record n outside 1..upper
// bound changes nothing.
int32_t accessWireStyleTable(WireStyles& table, int32_t operation, int32_t n);

// Operation 0 copies record n to the caller, 1 stores the caller's record as
// record n; anything else, a null record or n outside the table does nothing.
void accessWireStyle(WireStyles& table, int32_t operation, int32_t n, DiagramWireStyle* record);

// The first index 1..n whose colour is the record's, 0 when none is.
int32_t findWireStyleByColour(const WireStyles& table, const DiagramWireStyle& record);

// The distinct non-zero wire-style bytes of the block's cells, in the order
// they first appear.
std::vector<int32_t> blockWireStyles(const state::LadderIndex& index, const HighlightArea& area);

// Every non-zero wire-style byte of the block's cells that hold something
// other than a multi-cell symbol takes the low 8 bits of the style.
void changeBlockWireStyles(state::LadderIndex& index, const HighlightArea& area, int32_t style);

} // namespace tr10::model
