// Finding empty cells for new power sources: a window of contiguous cells
// near a start, the first cells anywhere, or one cell near a start.
#pragma once

#include "engine/model/grid_services.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tr10::model {

// A cell is empty when it lies in the ladder index and its symbol pointer is 0.
bool isEmptyCell(int32_t rung, int32_t side, int32_t column);

enum class CellOrientation : int32_t {
    Horizontal = 0,  // side-1 cells stacked down a column
    Vertical = 1,    // side-0 cells side by side along a rung
};

// The first window of `count` contiguous empty cells in two passes: rungs and
// columns from the start (limited to the diagram) to the diagram's end, then
// from 1 to the start. A window lies wholly inside one pass's range.
// Orientation 1 walks rung by rung, any other column by column. Nothing for
// a count below 1 or longer than the grid.
std::optional<std::vector<GridCell>> contiguousEmptyCells(int32_t count, int32_t orientation, int32_t startRung,
                                                          int32_t startColumn);

// The first `count` empty cells in the order rung, side 0 before 1, column.
std::optional<std::vector<GridCell>> anyEmptyCells(int32_t count);

// One empty cell from the start onward (each rung from the start column,
// side 0 before 1, only side 1 at the start itself when asked for side 1),
// else from the diagram's top left to one past the start.
std::optional<GridCell> nextEmptyCell(int32_t startRung, int32_t side, int32_t startColumn);

} // namespace tr10::model
