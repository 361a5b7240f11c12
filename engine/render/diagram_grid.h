// What the geometry reads of the diagram's grid: its size, the kind of a
// cell, and the last used rung and column.
#pragma once

#include <cstdint>

namespace tr10::render {

struct GridSize {
    int32_t rungs = 0;
    int32_t columns = 0;
};

// The stored diagram size.
GridSize diagramGridSize();

// The symbol pointer of a cell; 0 (empty) for a cell outside the grid.
int32_t cellSymbolPointer(int32_t rung, int32_t side, int32_t column);

// A rung or column found by a scan, with the side of the cell found there;
// position 0 and side 0 when no cell is used.
struct UsedCell {
    int32_t position = 0;
    int32_t side = 0;
};

// The highest rung and the highest column holding a cell with a symbol or a
// connecting line. Rungs are scanned from the last down, side 1 before side
// 0, then the columns; columns from the last down, side 1 before side 0, then
// the rungs.
UsedCell lastUsedRung();
UsedCell lastUsedColumn();

} // namespace tr10::render
