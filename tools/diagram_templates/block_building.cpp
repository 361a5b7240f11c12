// Build tool support: library symbols placed in cells, and blocks highlighted.

#include "tools/diagram_templates/block_building.h"

#include "app/base/cell_sides.h"
#include "app/base/symbol_library_extract.h"

#include <stdexcept>
#include <string>

namespace tool_diagrams {

// Fills diagram cells on the rung side for the template tools: library symbols are extracted on
// demand, placed with their connecting lines, and finally highlighted as a block. Rungs and
// columns count from 1.
constexpr int32_t kFirstCell = 1;

// Each number is extracted once; later requests return the remembered index. A failed extraction
// throws and remembers nothing.
int32_t LibrarySymbols::symbol(int32_t number) {
    if (const auto found = m_read.find(number); found != m_read.end()) return found->second;
    int32_t index = 0;
    if (shell::ExtractLibrarySymbol(m_library, number, index) != 0) {
        throw std::runtime_error("symbol " + std::to_string(number) + " of the library cannot be read");
    }
    return m_read[number] = index;
}

void PlaceSymbol(int32_t rung, int32_t column, int32_t symbol) {
    SETLADINDEXSYMBOLPTR(rung, shell::kRungSide, column, symbol);
    SETLADINDEXLTLINE(rung, shell::kRungSide, column, 1);
    SETLADINDEXRBLINE(rung, shell::kRungSide, column, 1);
    SETLADINDEXENABLED(rung, shell::kRungSide, column, 1);
}

// Marks every cell and returns the area describing the same block, so both agree: 2 rungs by 3
// columns mark 6 cells.
HighlightArea HighlightBlock(int32_t rungs, int32_t columns) {
    HighlightArea area{};
    area.set = 1;
    area.firstRung = area.firstColumn = kFirstCell;
    area.firstSide = shell::kRungSide;
    area.width = area.side1CellsPerRow = columns;
    area.height = area.rows = rungs;
    for (int32_t rung = 1; rung <= rungs; ++rung) {
        for (int32_t column = 1; column <= columns; ++column) SETLADINDEXHIGHLIGHT(rung, shell::kRungSide, column, 1);
    }
    return area;
}

} // namespace tool_diagrams
