// Turning the symbol editor's objects. Placeholders until the turns are built.

#include "app/symbols/symbol_editor_turns.h"

namespace symbols {

void EditRotateObjectsCW(SymbolEditorState&) {}
void EditRotateObjectsCCW(SymbolEditorState&) {}
void EditRotateObject(SymbolEditorState&, int32_t) {}
void EditRotateGroup(SymbolEditorState&, int32_t) {}
void RotateFrameClockwise(SymbolEditorState&) {}
void RotateFrameCounterclockwise(SymbolEditorState&) {}

} // namespace symbols
