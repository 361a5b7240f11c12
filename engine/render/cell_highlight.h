// Highlighting cells: the three highlight groups filled while editing, and
// the inverted area and frame of a selected block of cells.
#pragma once

#include "tr10/records.h"

#include <cstdint>

namespace tr10::render {

// Group 0, 1 or 2; null for another group.
HighlightGroup* highlightGroup(int32_t group);

// A group selects the cells whose group value has its pointer's absolute
// value and whose class type fits its type: 1 any but 5, 2 type 5, 3 type 2.
bool isCellHighlighted(int32_t groupPointer, int32_t groupType, int32_t cellGroupValue, int32_t classType);

// Invert the pane's back buffer over the block's area (filled) or along its
// frame (3 pixels wide), less the scrolls. Nothing for a pane but 0 and 1.
void drawCellHighlightRectangle(int32_t pane, const HighlightArea& area, int32_t horizontalScroll,
                                int32_t verticalScroll);
void drawCellHighlightFrame(int32_t pane, const HighlightArea& area, int32_t horizontalScroll,
                            int32_t verticalScroll);

} // namespace tr10::render
