// What the geometry reads of the diagram's grid: its size, the kind of a
// cell, and the scans for the used area.

#include "engine/geometry/diagram_grid.h"

#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"

#include <array>

namespace tr10::geometry {
namespace {

const LadIndexCellShort* cellAt(int32_t rung, int32_t side, int32_t column) {
    return state::ladderIndex().cell(rung, side, column);
}

// Walks the lines of one kind from the first or from the last, in each the
// sides (0 then 1 from the first, 1 then 0 from the last), in each the cells
// along the line from step 1.
UsedCell scanForUsedCell(LineKind kind, bool fromLast) {
    const GridSize size = diagramGridSize();
    const int32_t lines = kind == LineKind::Rung ? size.rungs : size.columns;
    const std::array<int32_t, 2> sides = fromLast ? std::array<int32_t, 2>{1, 0} : std::array<int32_t, 2>{0, 1};
    for (int32_t k = 0; k < lines; ++k) {
        const int32_t index = fromLast ? lines - k : k + 1;
        for (int32_t side : sides) {
            if (const int32_t step = usedStepOn(GridLine{kind, index}, side, false)) return UsedCell{index, side, step};
        }
    }
    return UsedCell{};
}

} // namespace

GridSize diagramGridSize() {
    const DiagramSize& size = state::settings().diagramSize;
    return GridSize{size.rungs, size.columns};
}

int32_t cellSymbolPointer(int32_t rung, int32_t side, int32_t column) {
    return cellSymbolPointer(state::ladderIndex(), rung, side, column);
}

bool isUsedCell(const LadIndexCellShort& cell) {
    return cell.symbolPointer != 0 || cell.leftTopLine != 0 || cell.rightBottomLine != 0;
}

bool isUsedAt(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = cellAt(rung, side, column);
    return cell && isUsedCell(*cell);
}

int32_t GridLine::length() const {
    const GridSize size = diagramGridSize();
    return kind == LineKind::Rung ? size.columns : size.rungs;
}

bool isUsedOn(GridLine line, int32_t side, int32_t step) {
    return isUsedAt(line.rungAt(step), side, line.columnAt(step));
}

int32_t usedStepOn(GridLine line, int32_t side, bool fromEnd) {
    const int32_t length = line.length();
    for (int32_t k = 0; k < length; ++k) {
        const int32_t step = fromEnd ? length - k : k + 1;
        if (isUsedOn(line, side, step)) return step;
    }
    return 0;
}

UsedCell firstUsedColumn() { return scanForUsedCell(LineKind::Column, false); }
UsedCell lastUsedColumn() { return scanForUsedCell(LineKind::Column, true); }
UsedCell firstUsedRung() { return scanForUsedCell(LineKind::Rung, false); }
UsedCell lastUsedRung() { return scanForUsedCell(LineKind::Rung, true); }

} // namespace tr10::geometry
