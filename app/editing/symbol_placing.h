// Placing a symbol into a grid cell: the cell record built from the symbol's
// class (line codes, stubs, dashed lines, wire styles, text slots), and the
// current wire style that new lines take.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace editing {

// Puts the symbol into the cell; symbol 0 is the library window's current
// symbol, read from its library when the diagram does not hold it yet (a
// failed read places nothing). With setShortBits non-zero the stub marks of
// the cell and of its neighbours are recomputed. Marks the diagram modified.
void PlaceSymbol(int32_t rung, int32_t side, int32_t column, int32_t symbol, int32_t setShortBits);

// Rebuilds the stub byte and sets the connecting-line codes that the line
// code's entries 1 to 6 give, turned by the cell's orientation bits and side;
// a line code no entry writes keeps its value.
void ApplySymbolLineCode(LadIndexCellShort& cell, const SymbolLineCode& lineCode, int32_t side);

// Clears both connecting-line codes and the stub byte, before a line code is applied again.
void ClearCellLines(LadIndexCellShort& cell);

// Sets the text index of each box whose usage bit (0..4) is clear to -1:
// left/top and right/bottom wire id, left/top and right/bottom terminal id,
// description.
void ApplyTextBoxUsage(LadIndexCellShort& cell, int32_t textBoxUsage);

// The number of entries of the class's line code that take a wire style.
int32_t CountWireStyleLines(int32_t symbolClass);

// The wire style chosen in the main window's wire-style list; 0 when none is.
int32_t GetSelectedWireStyle();

}  // namespace editing
