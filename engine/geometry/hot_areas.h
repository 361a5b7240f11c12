// What lies under a point of a pane: the pane a window belongs to, the cell
// part under the cursor, and the outermost cells the visible area shows.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"

#include <cstdint>

namespace tr10::geometry {

// 0 or 1 for the window of pane 0's or 1's picture box, else -1.
int32_t paneOfWindow(platform::Handle window);

// A cell part found under a point; all 0 when none is.
struct HotArea {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t code = 0;  // CellPart, or 0
    PaneRect box{};
};

// The first cell part of the pane's visible range that holds the window
// point: the symbol box (a wire cell's only 13 pixels in from both edges
// across its wire), as a power point or transformer secondary where the cell
// holds one; and while editing (power state 0 or 3) the texts' boxes (with
// the outlines shown), the connecting lines and the crossover box.
HotArea hotAreaAt(int32_t pane, int32_t powerState, int32_t x, int32_t y, int32_t horizontalScroll,
                  int32_t verticalScroll);

// The same for the cursor, taken into the window's client coordinates.
HotArea hotAreaUnderCursor(platform::Handle window, int32_t pane, int32_t powerState, int32_t horizontalScroll,
                           int32_t verticalScroll);

// Which outermost cell a search looks for.
enum class VisibleEdge { Right, Left, Top, Bottom };

// The column (Right, Left: of horizontal cells) or rung (Top, Bottom: of
// vertical cells) of the pane's visible range that first shows a part of a
// cell, and the part (7 left/top line, 1 symbol box, 8 right/bottom line);
// both 0 when the range shows nothing.
struct EdgeCell {
    int32_t index = 0;
    int32_t code = 0;
};
EdgeCell visibleEdgeCell(int32_t pane, VisibleEdge edge);

} // namespace tr10::geometry
