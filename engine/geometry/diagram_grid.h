// What the geometry reads of the diagram's grid: its size and the kind of a
// cell.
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

} // namespace tr10::render
