// The symbol editor's selection, dragging and resizing on the grid.
// Placeholders until the pointer is built.

#include "app/forms/symbols/frmSymbolEditor.h"

void frmSymbolEditor::wirePointer() {}
void frmSymbolEditor::PicDrawingGrid_MouseMove() {}
void frmSymbolEditor::PointerButtonSelect(int32_t, bool) {}
