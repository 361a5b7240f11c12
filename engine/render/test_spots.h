// A cell's test spots: where they lie in its symbol box, the colours of the
// power that reaches them, and repainting them in those colours.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>

namespace tr10::render {

// Flood-fills the cell's present test spots (spots 1..6 of an array 0..6).
void repaintTestSpots(platform::Handle deviceContext, const PaneRect& box, const LadIndexCell& cell,
                      const SymbolTestSpot* spots, bool clip);

// Whether the cell has test spot k (1..6).
bool hasTestSpot(const LadIndexCell& cell, int32_t spot);

// Spots 1..6 take the colour index of the power point of the highest bit of
// their flow words (power point 0 where none is set).
void setSpotColourIndexes(SymbolTestSpot* spots, const std::array<uint32_t, 6>& words);

// The positions of the spots the cell has, from the test-spot table of pane
// and side scaled by the zoom from the box's top-left corner; the other
// spots, and every spot when the table has no such pane or side, are left
// as they were.
void placeTestSpots(int32_t pane, int32_t side, const PaneRect& box, const LadIndexCell& cell, SymbolTestSpot* spots,
                    float zoom);

// Repaints the spots of every symbol in the clip rectangle while the pane is
// at 100 % or more, after recording the clip's range as the pane's visible
// range. With `clip` each cell's painting is held to its box.
void updateSymbolTestSpots(platform::Handle deviceContext, int32_t pane, const PaneRect& clipRectangle,
                           const DisplayStructure& display, const SymbolSizeStructure& sizes,
                           int32_t horizontalScroll, int32_t verticalScroll, bool clip);

} // namespace tr10::render
