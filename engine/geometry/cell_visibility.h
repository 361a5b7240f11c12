// The boxes of a cell of the diagram in a pane, tested against a clip
// rectangle, and the range of rungs and columns a pane rectangle shows.
#pragma once

#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::geometry {

int32_t textLayoutType();
void setTextLayoutType(int32_t layoutType);

// The description box of a diagram cell, placed by its neighbouring cells.
PaneRect cellDescriptionBox(int32_t layoutType, const SymbolSizeStructure& sizes, int32_t rung, int32_t side,
                            int32_t column, const PaneRect& symbolBox, const PaneRect& previous);

// A cell of the diagram placed in a pane's geometry at the pane's scrolls.
struct PlacedCell {
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t horizontalScroll;
    int32_t verticalScroll;
};

// The description box of a placed cell; `previous` places it in text
// layout types other than 0 and 1, as for cellDescriptionBox.
PaneRect placedDescriptionBox(const PlacedCell& cell, const PaneRect& previous);

// The identifier box (terminal id or wire id) of a placed cell at one end.
PaneRect placedIdentifierBox(const FontOptions& style, const PlacedCell& cell, int32_t end);

// Whether any part of the cell (symbol box, connecting lines, description
// and terminal-id boxes) meets the clip rectangle. Only panes 0 and 1 have
// text boxes; for another pane the symbol box and lines alone count.
bool isCellVisible(int32_t pane, const PlacedCell& cell, const PaneRect& clip);

// Whether every part of the cell meets the clip rectangle; never for a pane
// other than 0 and 1.
bool isEntireCellVisible(int32_t pane, const PlacedCell& cell, const PaneRect& clip);

// The first rung (and side), first column, last column and last rung (and
// side) with a cell shown in the rectangle of pane 0..2 (or wholly shown,
// with whole set). Nothing shown leaves first rung and column 0 and last
// rung and column -1; the last rung's side is then not written.
void findVisibleRange(int32_t pane, bool whole, int32_t horizontalScroll, int32_t verticalScroll,
                      const PaneRect& rectangle, DisplayStartStop& range);

} // namespace tr10::geometry
