// The library browser's fill-cell placing, as one edit step of the diagram.

#include "app/editing/library_cell_filling.h"

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/edit_step.h"
#include "app/editing/symbol_placing.h"
#include "app/symbols/library_fill_cell.h"

namespace editing {
namespace {

class CellFilling final : public symbols::LibraryCellFilling {
public:
    void FillCell(int32_t rung, int32_t side, int32_t column) const override {
        EditStep step;
        PlaceSymbol(rung, side, column, 0, 1);
        step.CellsChanged({{rung, side}});
        shell::RedrawDiagram();
    }
};

// Stateless, so one constant serves the whole run.
constexpr CellFilling kCellFilling;

} // namespace

void RegisterLibraryCellFilling() { shell::Program().links.CellFilling = &kCellFilling; }

} // namespace editing
