// The lines of a ladder cell: the wire through a wire cell, the connecting
// lines at its two ends, its corner stubs and the outline of an empty cell.
#pragma once

#include "engine/geometry/cell_boxes.h"
#include "engine/render/primitives.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/basics.h"
#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <optional>

namespace tr10::render {

using platform::Handle;

// The colour that asks a line routine to draw with the pen already selected.
constexpr int32_t kSelectedPen = -1;

// A line from `from` towards `to`, `to` itself not drawn, with a pen made for
// it, or with the selected pen when no pen is asked for.
void drawOpenLine(Handle dc, platform::gdi::Point from, platform::gdi::Point to,
                  std::optional<PenRequest> pen = std::nullopt);

// Solid lines are one pixel wide; patterned ones are made with width 0.
int32_t lineWidthFor(int32_t penStyle);

// The colour a wire style (1-based) is drawn in on scheme row 0 (screen) or
// 1 (page). A black style, the ordinary wire, and an index naming no style
// take the scheme's wire colour, which a dark scheme makes light: the style
// colours are chosen for a light background.
int32_t wireStyleColour(int32_t styleIndex, int32_t row);

// The wire across the cell's box at the wire offset, its last pixel not drawn.
void drawCellWire(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box,
                  int32_t colour, int32_t penStyle);

// The rectangle around the box with the pen and brush already selected.
void drawEmptySymbolBox(Handle deviceContext, const PaneRect& box);

// The connecting line at one end of the box, shorter by the wire offset when
// shortened, its last pixel not drawn. A colour of 0 or more draws with a
// pen of that colour and style made for the call; kSelectedPen with the pen
// already selected.
void drawConnectingLine(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side, geometry::CellEnd end,
                        const PaneRect& box, int32_t colour, bool shortened, int32_t penStyle);

// The same when the line code says the line is there (bit 0), shortened
// when its bit 3 is set.
void drawConnectingLineOfCode(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side,
                              geometry::CellEnd end, const PaneRect& box, int32_t colour, int32_t penStyle,
                              int32_t lineCode);

// How corner stubs are coloured: running (power state 1 or 2) in the flow
// colour at each stub, otherwise in the stub's wire-style colour while wire
// colours are shown, else in the standard colour; extension lengthens them.
struct StubLook {
    int32_t powerState = 0;
    int32_t standardColourIndex = 0;
    int32_t extension = 0;
    bool print = false;
};

// The cell's present corner stubs.
void drawCornerStubs(Handle deviceContext, const SymbolSizeStructure& sizes, const LadIndexCellShort& cell,
                     int32_t rung, int32_t side, int32_t column, const PaneRect& box, const StubLook& look);

} // namespace tr10::render
