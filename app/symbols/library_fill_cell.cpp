// The fill-cell placing of the library browser, handed to diagram editing.

#include "app/symbols/library_fill_cell.h"

#include "app/base/program_state.h"

namespace symbols {

void FillCellWithLibrarySymbol(int32_t rung, int32_t side, int32_t column) {
    if (const LibraryCellFilling* filling = shell::Program().links.CellFilling) filling->FillCell(rung, side, column);
}

} // namespace symbols
