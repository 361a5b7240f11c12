// Keeping cells consistent with the tables they point into: visiting every
// cell, renumbering an index held in the cells, and deleting a cell's texts.
#pragma once

#include "engine/model/ladder_index.h"
#include "engine/state/text_object_tables.h"

#include <cstdint>

namespace tr10::model {

// Calls visit(rung, side, column) for every cell of the ladder index.
template <class Visit>
void forEveryCell(const state::LadderIndex& index, Visit visit) {
    for (int32_t column = 0; column <= index.upperBound(3); ++column) {
        for (int32_t side = 0; side <= index.upperBound(2); ++side) {
            for (int32_t rung = 0; rung <= index.upperBound(1); ++rung) visit(rung, side, column);
        }
    }
}

// Every cell whose field is above the threshold gets the field lowered by one.
void lowerCellFieldAbove(state::LadderIndex& index, CellField field, int32_t threshold);

// Deletes one text of the cell: part 2 its description, 3 its left/top and
// 4 its right/bottom terminal id; any other part does nothing. A cell without
// that text (index 0, or -1 for no text box) is left alone; otherwise the
// cell's index becomes 0, the entry leaves its table, and every cell's index
// into that table above the entry is lowered by one (both terminal-id indexes
// for a terminal id, since both ends share one table). An index beyond the
// table only clears the cell's index.
void deleteSymbolTextInArray(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                             int32_t column, int32_t part);

// Deletes the cell's description and both terminal ids, in that order.
void deleteAllCellText(state::LadderIndex& index, state::StringTables& texts, int32_t rung, int32_t side,
                       int32_t column);

} // namespace tr10::model
