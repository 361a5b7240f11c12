// The junction layer of a pane: at every grid point where three connecting
// lines meet a dot (when the crossover options ask for dots), where four
// meet the crossover mark chosen for that point.
#pragma once

#include "engine/render/cell_layer.h"
#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

// Where and how the marks are drawn.
struct JunctionPass {
    int32_t pane = 0;  // 0 or 1: its geometry, zoom and mark size
    PaneRect clip{};
    int32_t horizontalScroll = 0;
    int32_t verticalScroll = 0;
    bool outlines = false;  // crossing boxes are outlined while the power is off
    bool print = false;     // scheme row 1
};

// The marks at the grid point right of the horizontal cell (rung, 1,
// column), and for column 1 also at the left rail.
void drawGridPointMarks(Handle deviceContext, const JunctionPass& pass, int32_t rung, int32_t column);

// The marks of every grid point of the range widened by 2 on every side
// (within the diagram), rung by rung.
void drawJunctionMarks(Handle deviceContext, const JunctionPass& pass, CellRange range);

} // namespace tr10::render
