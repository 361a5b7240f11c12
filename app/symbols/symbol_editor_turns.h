// Turning the symbol editor's objects by 90 degrees: the current object, a
// selected group, or every object of the current frame, kept inside the grid.
#pragma once

#include "app/symbols/symbol_editor_state.h"

#include <cstdint>

namespace symbols {

// Turn directions as the editor's commands give them.
inline constexpr int32_t kTurnCounterClockwise = 0;
inline constexpr int32_t kTurnClockwise = 1;

// The group when any object has status 2 or 4, else the current object.
void EditRotateObjectsCW(SymbolEditorState& state);
void EditRotateObjectsCCW(SymbolEditorState& state);
// The current object turned inside the square round it, then moved back
// inside the grid.
void EditRotateObject(SymbolEditorState& state, int32_t direction);
// The selected group turned inside the square round its container, moved
// back inside the grid, its container built anew.
void EditRotateGroup(SymbolEditorState& state, int32_t direction);
// Every object of the current frame and picture list, and the group
// container, turned inside the whole grid.
void RotateFrameClockwise(SymbolEditorState& state);
void RotateFrameCounterclockwise(SymbolEditorState& state);

// Two corners in units, in either order.
struct UnitBox {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};
// A box moved into bounds, and the move that took it there.
struct ShiftedBox {
    UnitBox box;
    PanePoint shift{};
};

// Moves the box right when its smaller x lies below the least x, then left
// when its larger x lies above the most x; the same down and up for y. The
// bounds hold the least x and y as the first corner, the most as the second.
ShiftedBox ShiftBoxIntoBounds(const UnitBox& box, const UnitBox& bounds);

// Puts the corners of every object above a line in order and widens each
// such box by one unit to the right and downwards.
void NormalizeObjectBoxes(EditorObjectList& objects);

} // namespace symbols
