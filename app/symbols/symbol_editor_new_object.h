// A new object dragged out on the symbol editor's grid with a drawing tool:
// its inverted preview while the button is down, then the object added or,
// for an arc, its box kept while its points are picked.
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "tr10.h"

#include <cstdint>

class PictureBox;

namespace symbols {

// The unit under the screen cursor on the grid, its pixel first held to
// 0..gridSize x 10 - 2.
PanePoint GridUnitUnderCursor(const PictureBox& grid, int32_t gridSize);

// What the window shows after a new object's drag.
enum class NewObjectOutcome {
    // Nothing added and nothing to redraw.
    Nothing,
    // The pictures redrawn and the object count refreshed (something may have been added).
    Redraw,
    // An arc's box was kept: its ellipse is to be shown for the points.
    ArcBox,
};

// Drags out a new object of the current tool from the start unit while a
// button is down, previewing it inverted on the grid (erased before the
// end), then adds it by the tool's rules.
NewObjectOutcome DrawNewObject(SymbolEditorState& state, PictureBox& grid, PanePoint start);

// Adds the object a drag of the tool from start to end makes: boxes in
// order and at least a unit each way, dots and lines as they are; an arc's
// box of at least 2 units each way becomes the arc box and arc step 1 starts.
NewObjectOutcome AddDraggedObject(SymbolEditorState& state, int32_t tool, PanePoint start, PanePoint end);

} // namespace symbols
