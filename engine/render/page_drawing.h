// The cells of a diagram on a printed page: connecting lines first, in dashes
// of 4 pixels or solid, wires and power points as plain lines, symbols in
// their printed look, in page colours; and the outlines of the pages.
#pragma once

#include "engine/geometry/cell_boxes.h"
#include "engine/render/cell_layer.h"
#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

// How one page line is drawn.
struct PageLine {
    int32_t colour = 0;
    bool dashed = false;
};

// The wire through a wire cell's box at the wire offset, both ends drawn.
void drawPageWire(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box,
                  PageLine line);

// The connecting line at one end of the box, longer by the extension past two
// line lengths and 15 pixels shorter when shortened, both ends drawn.
void drawPageConnectingLine(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side,
                            geometry::CellEnd end, const PaneRect& box, PageLine line, int32_t extension,
                            bool shortened);

// The same when bit 0 of the line code says the line is there, shortened by bit 3.
void drawPageConnectingLineOfCode(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side,
                                  geometry::CellEnd end, const PaneRect& box, PageLine line, int32_t lineCode,
                                  int32_t extension);

// The cells of both ranges (side 0, then side 1) in the geometry of pane 0..2
// less the offsets, as the power state draws them on a page.
struct PageCells {
    int32_t geometryEntry = 0;
    PaneRect clip{};
    CellRange verticalCells;    // side 0
    CellRange horizontalCells;  // side 1
    int32_t horizontalOffset = 0;
    int32_t verticalOffset = 0;
    int32_t powerState = 0;
    int32_t extension = 0;
};
void drawPageCells(Handle deviceContext, const PageCells& page);

// The outlines of pages of that width and height laid from pane 0's origin
// over its diagram, less the offsets; nothing for a width or height of 0.
void drawPageOutlines(Handle deviceContext, const PaneRect& clip, int32_t horizontalOffset, int32_t verticalOffset,
                      int32_t pageWidth, int32_t pageHeight);

} // namespace tr10::render
