// Wiring the grid cell by cell: wire cells, runs of wire filled up to the
// next symbol or crossing wire, single connecting lines drawn or removed,
// and the crossover marks of grid junctions.
#pragma once

#include <cstdint>

namespace editing {

// Makes the cell a wire cell with both lines drawn, in the current dashed
// mode. A left/top style of -1 gives both lines the current wire style.
void SetCellLines(int32_t rung, int32_t side, int32_t column, int32_t setShortBits, int32_t leftTopStyle,
                  int32_t rightBottomStyle);

// Fill with wire from the cell; end 0 when asked on its left/top line, 1 on
// its right/bottom line. An occupied start cell gets the line of that end
// drawn, and the fill goes on only when that end faces the fill's way; the
// fill stops at an occupied cell, at a wire running straight through the
// junction it would cross, and at the grid's edge. Horizontal fills work on
// the rung cells, vertical ones on the column cells, whatever side is given.
void FillLineLeft(int32_t end, int32_t rung, int32_t side, int32_t column);
void FillLineRight(int32_t end, int32_t rung, int32_t side, int32_t column);
void FillLineUp(int32_t end, int32_t rung, int32_t side, int32_t column);
void FillLineDown(int32_t end, int32_t rung, int32_t side, int32_t column);

// Draws the line when it is not drawn, else removes it (other bits of its code are dropped).
void ToggleLeftTopLine(int32_t rung, int32_t side, int32_t column);
void ToggleRightBottomLine(int32_t rung, int32_t side, int32_t column);

// The junction's next crossover mark: 1 up to the selectable styles, then none.
void CycleCrossoverMark(int32_t rung, int32_t column);

}  // namespace editing
