// Repainting a cell's test spots in the colours of the power that reaches
// them.
#pragma once

#include "platform/handles/handle_registry.h"
#include "tr10/geometry.h"
#include "tr10/power_flood.h"
#include "tr10/records.h"

namespace tr10::render {

// Flood-fills the cell's present test spots (spots 1..6 of an array 0..6).
void repaintTestSpots(platform::Handle deviceContext, const PaneRect& box, const LadIndexCell& cell,
                      const SymbolTestSpot* spots, bool clip);

} // namespace tr10::render
