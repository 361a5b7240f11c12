// The selection of the symbol editor's working list: the objects' statuses,
// the group container that stands for several selected objects, which object
// lies under a unit, and the selection's removal.
#pragma once

#include "app/symbols/symbol_editor_state.h"

namespace symbols {


// Takes the first group container out of the working list (later objects
// move up) and lends the list again.
void RemoveGroupContainer(SymbolEditorState& state);

// Status 0 for every selected object; a group container keeps its status.
void ClearAllSelections(SymbolEditorState& state);

// Appends the group container (frame -1, picture list 0, status 4, kind 3)
// over the box of every status-2 object; nothing when there is none.
void BuildGroupContainer(SymbolEditorState& state);
// The first status-2 object becomes the current object (status 1).
void PromoteSingleSelection(SymbolEditorState& state);
// The objects with status 1 or 2.
int32_t SelectedObjectCount(const SymbolEditorState& state);
// The last object of the frame (and the editor's picture list) drawn over
// the unit, tried on the shell's hit-test surface; 0 for none.
int32_t HitTestObject(const SymbolEditorState& state, int32_t frame, PanePoint unit);
// Selects the object as a click does, with or without Shift, keeping the
// group container in step.
void SelectObjectAt(SymbolEditorState& state, int32_t index, bool shift);
// Removes every object with status 1 or 2; later objects move up.
void DeleteSelectedObjects(SymbolEditorState& state);
// The object of the current frame (and the editor's picture list) after
// object `from`, or before it when backwards, wrapping round at either end;
// 0 when the frame has none.
int32_t NeighbourObjectInFrame(const SymbolEditorState& state, int32_t from, bool backwards);

} // namespace symbols
