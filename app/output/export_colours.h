// The colours of exported drawings: Windows colours (red in the low byte) as
// CAD colours, pens by the rule that black and white contrast with the background.
#pragma once

#include "app/output/cad_entities.h"

#include <cstdint>

namespace output {

// A Windows colour as 0xRRGGBB.
uint32_t ExportRgb(int32_t colour);
// Black and white give colour index 7 (the colour that contrasts with the
// background); any other colour stays RGB.
CadColour ExportPenColour(int32_t colour);

} // namespace output
