// Filling the empty diagram cell the library browser was opened for with the
// current library symbol: diagram editing, above symbols, places it through
// the filling it registers at start-up (Program().links.CellFilling).
#pragma once

#include <cstdint>

namespace symbols {

class LibraryCellFilling {
public:
    // Places the current library symbol in the cell as one edit (undo and
    // redo cleared, the rung's usage and the multi-cell pictures renewed) and redraws.
    virtual void FillCell(int32_t rung, int32_t side, int32_t column) const = 0;

protected:
    // Registered, never owned through the interface.
    ~LibraryCellFilling() = default;
};

// The registered filling fills the cell; without one nothing happens.
void FillCellWithLibrarySymbol(int32_t rung, int32_t side, int32_t column);

} // namespace symbols
