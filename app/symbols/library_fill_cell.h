// Filling the empty diagram cell the library browser was opened for with the
// current library symbol.
#pragma once

#include <cstdint>

namespace symbols {

// Places the current library symbol in the cell as one edit (undo and redo
// cleared, the rung's usage and the multi-cell pictures renewed) and redraws.
void FillCellWithLibrarySymbol(int32_t rung, int32_t side, int32_t column);

} // namespace symbols
