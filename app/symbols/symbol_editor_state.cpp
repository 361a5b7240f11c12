// The symbol editor's state: made and sized at start-up, and the working list
// kept lent to the engine under an id that follows it when it moves.

#include "app/symbols/symbol_editor_state.h"

#include "app/base/program_state.h"

#include <memory>

namespace symbols {
namespace {

// Room for every frame full, so that the lists rarely move while edited.
constexpr size_t kEditorListRoom = static_cast<size_t>(MaxObjectsPerFrame) * 8 + 1;

} // namespace

SymbolEditorState& EditorState() {
    std::shared_ptr<SymbolEditorState>& state = shell::Program().symbolEditor;
    if (!state) state = std::make_shared<SymbolEditorState>();
    return *state;
}

int32_t LendWorkingList(SymbolEditorState& state) {
    state.workingTableId = GETSYMBOLDRAWEDITARRAYPTR(state.working.data());
    return state.workingTableId;
}

int32_t AppendWorkingObject(SymbolEditorState& state, const DrawingObjectShort& object) {
    state.working.push_back(object);
    LendWorkingList(state);
    return static_cast<int32_t>(state.working.size()) - 1;
}

void ResetEditorSymbol(SymbolEditorState& state) {
    state.currentFrame = 1;
    state.working.assign(1, DrawingObjectShort{});
    LendWorkingList(state);
}

void SetArcStep(SymbolEditorState& state, int32_t step) {
    state.arcStep = step == 3 ? 0 : step;
    if (state.arcStep != 0) return;
    state.arcBox = {};
    state.arcPoints = {};
}

void SizeSymbolEditorTables() {
    shell::Program().symbolEditor = std::make_shared<SymbolEditorState>();
    shell::Program().SymbolEditorClipboard.clear();
    SymbolEditorState& state = EditorState();
    state.working.reserve(kEditorListRoom);
    state.reference.reserve(kEditorListRoom);
    LendWorkingList(state);
}

} // namespace symbols
