// The symbol editor's new and rebuilt objects. A placeholder until the tools
// are built: nothing is added.

#include "app/symbols/symbol_editor_objects.h"

namespace symbols {

int32_t AddObjectProcedure(SymbolEditorState&, int32_t, int32_t, PanePoint, PanePoint) { return 0; }

} // namespace symbols
