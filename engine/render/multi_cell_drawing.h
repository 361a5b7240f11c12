// Drawing the multi-cell symbols over the grid: each symbol's body objects,
// and at every edge cell the objects of the picture item the cell shows,
// those marked for it in the colour of the power that reaches the cell.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

// Where and how the objects are drawn.
struct MultiCellView {
    int32_t pane = 0;  // its geometry places the objects
    PaneRect clip{};
    int32_t horizontalOffset = 0;  // the pane's scroll position; 0 on a page
    int32_t verticalOffset = 0;
    bool print = false;     // printed look and scheme row 1
    bool outlines = false;  // frames editable text boxes while editing
};

// The colour of the power reaching an object of a picture item: an RGB
// colour, or -1 for none; used only when the object's own flag is set.
struct ObjectFlow {
    int32_t colour = -1;
    bool flag = false;
};

// Draws every multi-cell symbol; returns 0.
int32_t drawMultiCellSymbols(Handle deviceContext, const MultiCellView& view);

// Draws object n of the multi-cell-symbol set after placing it for the
// pane, as a body object of the symbol or (with `item`) as a picture-item
// object at the view's offsets. An object shows in the looks its display
// bits give (bit 0 editing, bit 1 running, bit 2 printed); the zoom sizes
// the text of a text box.
void drawMultiCellSymbolObject(Handle deviceContext, const MultiCellView& view, int32_t symbol, int32_t object,
                               bool item, ObjectFlow flow, float zoom);

} // namespace tr10::render
