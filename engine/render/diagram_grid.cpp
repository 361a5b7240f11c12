// What the geometry reads of the diagram's grid: its size, the kind of a
// cell, and the last used rung and column.

#include "engine/render/diagram_grid.h"

#include "engine/model/ladder_index.h"
#include "engine/model/state.h"

namespace tr10::render {
namespace {

using model::CellField;
using model::engineState;

bool isUsed(int32_t rung, int32_t side, int32_t column) {
    const model::LadderIndex& ladder = engineState().ladderIndex;
    for (CellField field : {CellField::SymbolPointer, CellField::LeftTopLine, CellField::RightBottomLine}) {
        if (model::cellField(ladder, rung, side, column, field) != 0) return true;
    }
    return false;
}

// Walks outer from its last value down to 1, side 1 then side 0, inner from
// 1 up; the first used cell gives the outer value and its side.
template <class IsUsedAt>
UsedCell lastUsed(int32_t outerCount, int32_t innerCount, const IsUsedAt& isUsedAt) {
    for (int32_t outer = outerCount; outer >= 1; --outer) {
        for (int32_t side : {1, 0}) {
            for (int32_t inner = 1; inner <= innerCount; ++inner) {
                if (isUsedAt(outer, side, inner)) return UsedCell{outer, side};
            }
        }
    }
    return UsedCell{};
}

} // namespace

GridSize diagramGridSize() {
    const DiagramSize& size = engineState().settings.diagramSize;
    return GridSize{size.rungs, size.columns};
}

int32_t cellSymbolPointer(int32_t rung, int32_t side, int32_t column) {
    return model::cellField(engineState().ladderIndex, rung, side, column, CellField::SymbolPointer);
}

UsedCell lastUsedRung() {
    const GridSize grid = diagramGridSize();
    return lastUsed(grid.rungs, grid.columns,
                    [](int32_t rung, int32_t side, int32_t column) { return isUsed(rung, side, column); });
}

UsedCell lastUsedColumn() {
    const GridSize grid = diagramGridSize();
    return lastUsed(grid.columns, grid.rungs,
                    [](int32_t column, int32_t side, int32_t rung) { return isUsed(rung, side, column); });
}

} // namespace tr10::render
