// Moving the content of one cell with the mouse: the symbol follows the
// pointer over free cells, and its relations follow it on the release.
#pragma once

#include <cstdint>

namespace editing {

// Drags the content of the cell while a button is down; 1 when it ended in
// another cell (given in the outs, else the start cell), else 0.
int32_t DragSymbol(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t& newRung, int32_t& newSide,
                   int32_t& newColumn);

} // namespace editing
