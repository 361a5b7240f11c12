// The connecting lines that meet at the grid points of the diagram: where a
// rung line crosses a column line, up to four cells' lines end.
#pragma once

#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"

#include <cstdint>

namespace tr10::geometry {

// A connecting line counts at its grid point when it is present (bit 0) and
// not shortened (bit 3).
constexpr bool lineReachesGridPoint(uint8_t lineCode) { return (lineCode & 0x09) == 0x01; }

// How many counting lines meet at the cell's left/top or right/bottom grid
// point (0..4), within the diagram size; 0 for a cell outside the ladder
// index.
int32_t linesAtLeftTopPoint(int32_t rung, int32_t side, int32_t column);
int32_t linesAtRightBottomPoint(int32_t rung, int32_t side, int32_t column);

// The count of lines at a grid point where wires cross.
constexpr int32_t kCrossingLines = 4;

struct CellPointLines {
    int32_t leftTop = 0;
    int32_t rightBottom = 0;
};

// The counts of linesAtLeftTopPoint and linesAtRightBottomPoint for a walk
// over many cells, which finds the ladder index and the diagram size once.
// Valid while neither is created anew.
class GridPointLines {
public:
    GridPointLines();

    int32_t atLeftTop(int32_t rung, int32_t side, int32_t column) const;
    int32_t atRightBottom(int32_t rung, int32_t side, int32_t column) const;
    // Both, for a cell that asks for both.
    CellPointLines at(int32_t rung, int32_t side, int32_t column) const;

private:
    const state::LadderIndex& m_index;
    const DiagramSize& m_size;
};

} // namespace tr10::geometry
