// Undoing the symbol editor's selection: the group container removed and the
// selected objects' status cleared through the engine's reset.

#include "app/symbols/symbol_editor_selection.h"

#include <algorithm>

namespace symbols {

void RemoveGroupContainer(SymbolEditorState& state) {
    const auto container = std::find_if(state.working.begin() + 1, state.working.end(),
                                        [](const DrawingObjectShort& object) { return object.status == tr10::kObjectGroupContainer; });
    if (container == state.working.end()) return;
    state.working.erase(container);
    LendWorkingList(state);
}

void ClearAllSelections(SymbolEditorState& state) {
    RESETALLRESIZEFLAGSTOOFF(state.workingTableId, static_cast<int32_t>(state.working.size()) - 1);
}

// Placeholders until the selection is built.
void BuildGroupContainer(SymbolEditorState&) {}
void PromoteSingleSelection(SymbolEditorState&) {}
int32_t SelectedObjectCount(const SymbolEditorState&) { return 0; }
int32_t HitTestObject(const SymbolEditorState&, int32_t, PanePoint) { return 0; }
void SelectObjectAt(SymbolEditorState&, int32_t, bool) {}
void DeleteSelectedObjects(SymbolEditorState&) {}

} // namespace symbols
