// The dialogs of a placed symbol, each opened for one cell from the context
// menus or the symbol commands: the connecting wires of a cell, the wire
// styles, connection labels and power-flow colours of a transformer, and the
// power-flow colour of a power point. Each shows its window modally and
// stores what Ok chose; a stored change marks the diagram modified and
// clears undo and redo. Each opens through the editing window port.
#pragma once

#include <cstdint>

namespace editing {

// The connecting-wire dialog of a wire or symbol cell. The diagram is
// redrawn when the window has closed, also after Cancel.
void ShowSymbolConnectingLines(int32_t rung, int32_t side, int32_t column);
// The wire-style dialog of the transformer holding the cell; redraws after Ok.
void ShowXfmrWireStyles(int32_t rung, int32_t side, int32_t column);
// The terminal-label dialog of the transformer holding the cell; redraws after Ok.
void ShowXfmrConnectionLabels(int32_t rung, int32_t side, int32_t column);
// The power-flow colour of the power point placed in the cell; redraws when
// Ok chose another colour.
void SelectPowerPointColor(int32_t rung, int32_t side, int32_t column);
// The power-flow colours of the three secondary terminals of the transformer
// holding the cell; redraws after Ok.
void SelectTransformerColor(int32_t rung, int32_t side, int32_t column);

} // namespace editing
