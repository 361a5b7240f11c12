// The symbol editor's new and rebuilt drawing objects: adding one to the
// current frame within its limit, and rebuilding one in place.
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "tr10.h"

#include <cstdint>

namespace symbols {

// Adds a new object (index 0) to the current frame, or rebuilds object
// `index` in place, from a tool and two unit points. The object's index; 0
// when the frame is full (after its message) and nothing was added.
int32_t AddObjectProcedure(SymbolEditorState& state, int32_t index, int32_t tool, PanePoint p1, PanePoint p2);

} // namespace symbols
