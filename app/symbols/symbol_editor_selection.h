// The selection of the symbol editor's working list as its commands undo it:
// the group container taken out and every selected object made plain.
#pragma once

#include "app/symbols/symbol_editor_state.h"

namespace symbols {


// Takes the first group container out of the working list (later objects
// move up) and lends the list again.
void RemoveGroupContainer(SymbolEditorState& state);

// Status 0 for every selected object; a group container keeps its status.
void ClearAllSelections(SymbolEditorState& state);

} // namespace symbols
