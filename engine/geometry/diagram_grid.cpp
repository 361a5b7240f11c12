// What the geometry reads of the diagram's grid: its size and the kind of a
// cell.

#include "engine/geometry/diagram_grid.h"

#include "engine/model/ladder_index.h"
#include "engine/state/engine_state.h"

namespace tr10::render {

using model::CellField;
using model::engineState;

GridSize diagramGridSize() {
    const DiagramSize& size = engineState().settings.diagramSize;
    return GridSize{size.rungs, size.columns};
}

int32_t cellSymbolPointer(int32_t rung, int32_t side, int32_t column) {
    return model::cellField(engineState().ladderIndex, rung, side, column, CellField::SymbolPointer);
}

} // namespace tr10::render
