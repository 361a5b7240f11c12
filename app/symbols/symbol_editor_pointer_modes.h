// The pointer tool's press jobs on the symbol editor's grid: the rubber band
// that selects, dragging an object or a group, and resizing by a handle.
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "platform/handles/handle_registry.h"
#include "tr10.h"

#include <cstdint>
#include <functional>

namespace symbols {

// What the press jobs draw on and read; they know no window.
struct PointerSurfaces {
    // The working picture at true size and the grid, ten times enlarged.
    platform::Handle picture = 0;
    platform::Handle grid = 0;
    // The grid pixel under the cursor, held inside the grid.
    std::function<PanePoint()> cursorPixel;
    // The working picture drawn again from the list and magnified onto the grid.
    std::function<void()> showWorkingPicture;
};

// Draws the band from the start unit while a button is down; afterwards every
// object of the frame wholly inside it is selected (one alone becomes the
// current object) and the group container is built. Selections are expected
// to be clear. How many objects it took.
int32_t RubberBandSelect(SymbolEditorState& state, const PointerSurfaces& surfaces, PanePoint startUnit);

// Drags the object (a group's container drags its members) from the pointer
// unit while the left button is down, kept inside the grid.
void DragObject(SymbolEditorState& state, const PointerSurfaces& surfaces, PanePoint pointerUnit, int32_t index);

// Resizes the object by handle 1..8 while the left button is down. An arc
// whose new box is more than one unit each way becomes the arc box and stays
// hidden (status 8) with arc step 1, for its points to be picked again: then
// true. Anything else is rebuilt in its own colours and becomes current.
bool ResizeObject(SymbolEditorState& state, const PointerSurfaces& surfaces, int32_t index, int32_t handle);

} // namespace symbols
