// The symbol editor's keys read while they are down: Tab steps the current
// object through the frame, Escape drops the selection, Delete deletes it.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/key_state.h"
#include "app/base/picture_box.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_editor_selection.h"

void frmSymbolEditor::CheckForTabKey() {
    if (!shell::TabKeyDown() || symbols::ObjectsInFrame(State().working, State().currentFrame, 0) == 0) return;
    if (State().currentTool != 0) SSRibbon1_MouseDown(0);
    // A group container stands last, so the next object after it is the
    // frame's first and the one before it the frame's last.
    const int32_t current = symbols::CurrentEditorObject(State());
    symbols::RemoveGroupContainer(State());
    symbols::ClearAllSelections(State());
    const int32_t next = symbols::NeighbourObjectInFrame(State(), current, shell::ShiftKeyDown());
    if (next != 0) State().working[static_cast<size_t>(next)].status = tr10::kObjectSelectedWithHandles;
    ReDrawScreens();
    ShowStatusText();
    shell::WaitKeyRelease(shell::TabKeyDown);
}

void frmSymbolEditor::CheckForEscKey() {
    if (GETESCKEY() != 1 || symbols::CurrentEditorObject(State()) == 0) return;
    symbols::RemoveGroupContainer(State());
    symbols::ClearAllSelections(State());
    DrawFramePicture(picModified, State().currentFrame, 0, State().working);
    StretchPictureToGrid();
}

// A group container goes first, as before every command that changes objects.
void frmSymbolEditor::CheckForDelKey() {
    if (!shell::DeleteKeyDown() || State().working.size() < 2) return;
    symbols::RemoveGroupContainer(State());
    symbols::DeleteSelectedObjects(State());
    ShowObjectCount();
    ReDrawScreens();
}
