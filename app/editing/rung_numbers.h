// Rung-number symbols in the grid: filling a column or a row with them.
#pragma once

#include <cstdint>

namespace editing {

// The class type of the rung-number symbol, the grid's own annotation of its rungs.
constexpr int32_t kRungNumberClassType = 12;

// The first symbol of the diagram with the class type; 0 when none has it.
int32_t FindSymbolByClassType(int32_t classType);
// True when the cell holds a rung-number symbol.
bool HoldsRungNumber(int32_t rung, int32_t side, int32_t column);
// Fills below a rung cell or to the right of a column cell, as one undoable edit, and redraws.
void FillWithRungNumbers(int32_t rung, int32_t side, int32_t column);
// Puts the diagram's rung-number symbol into the cells below (the right of)
// the cell up to the first one that holds anything. Nothing when the
// diagram has no rung-number symbol.
void FillRungNumbersBelow(int32_t rung, int32_t side, int32_t column);
void FillRungNumbersRight(int32_t rung, int32_t side, int32_t column);

} // namespace editing
