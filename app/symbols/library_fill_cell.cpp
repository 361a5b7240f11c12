// The fill-cell placing of the library browser, through the diagram's edit step.

#include "app/symbols/library_fill_cell.h"

#include "app/base/pane_buffers.h"
#include "app/editing/edit_step.h"
#include "app/editing/symbol_placing.h"

namespace symbols {

void FillCellWithLibrarySymbol(int32_t rung, int32_t side, int32_t column) {
    editing::EditStep step;
    editing::PlaceSymbol(rung, side, column, 0, 1);
    step.CellsChanged({{rung, side}});
    shell::RedrawDiagram();
}

} // namespace symbols
