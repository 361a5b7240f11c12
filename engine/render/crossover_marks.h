// The marks drawn where a rung line and a column line meet: a plain or
// joined crossing, a wire hopping over the other, a crossing with gaps, a
// junction dot, and the outline of a mark's box while editing.
#pragma once

#include "engine/model/crossovers.h"
#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

// RGB colours of the two wires and of the box's inside.
struct CrossoverColours {
    int32_t horizontal = 0;
    int32_t vertical = 0;
    int32_t background = 0;
};

// The mark of that style (model::CrossoverMarkStyle) in the box (right and bottom inside) of `size`
// pixels at the zoom. Styles below the junction dot first fill the inside;
// other styles draw nothing at all.
void drawCrossoverMark(Handle deviceContext, int32_t size, int32_t style, const PaneRect& box,
                       const CrossoverColours& colours, float zoom);

// The same at the zoom of pane 0 or 1; nothing for another pane.
void drawPaneCrossoverMark(Handle deviceContext, int32_t pane, int32_t size, int32_t style, const PaneRect& box,
                           const CrossoverColours& colours);

// The box's four sides in standard colour n of the screen, each with its
// middle pixel left open so the wires show where they enter.
void drawCrossoverBoxOutline(Handle deviceContext, int32_t size, const PaneRect& box, int32_t standardColour);

} // namespace tr10::render
