// Taking symbols, wires, power-point sets and transformers out of cells,
// singly or for the whole highlighted block, with everything that refers to
// the cells: assignments, groups, panel buttons, action links, texts, and
// the symbol's data once no cell uses it.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace editing {

// Deletes the cell's symbol, asking first when other symbols are assigned to
// it; a wire, transformer or multi-cell cell is left alone. The caller redraws.
void ConfirmDeleteSymbol(int32_t rung, int32_t side, int32_t column);

// Deletes the content of the cell with everything that refers to it, without
// asking; wire and transformer end cells are left alone.
void DeleteSymbolAt(int32_t rung, int32_t side, int32_t column);

// Erases a cell that holds only lines: its texts, its record and its stub marks.
void ClearCell(int32_t rung, int32_t side, int32_t column);

// Deletes every cell of the block, asking first when a parent in it has a
// child outside it; with progress the progress window shows for at least
// half a second. -1 when the user declined (nothing deleted), else 0.
int32_t DeleteHighlightedArea(HighlightArea& area, bool showProgress);

// The Delete command: the highlighted block and the selected drawing objects,
// as one undoable edit. Nothing while a document is shown or has the focus.
void DeleteSelection();
void DeleteSelectionCommand();

// Asks whether to delete the multi-cell symbol; Yes deletes the selection.
// Waits for the mouse buttons' release either way.
void ConfirmDeleteMultiCellSymbol(int32_t symbol);

}  // namespace editing
