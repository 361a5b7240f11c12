// The colour index table of CAD drawings: index 7 contrasts with the
// background, the others are fixed RGB colours; true colours map back to the
// nearest index for files that know no true colour.
#pragma once

#include "app/output/cad_entities.h"

#include <cstdint>

namespace output {

// The RGB (0xRRGGBB) of an index 1..255; black for others. Index 7 is white
// here: what it draws as depends on the background (CadPenRgb).
uint32_t CadIndexRgb(int32_t index);
// The nearest index of 1..255 to the colour, by squared distance; white and
// black give 7.
int32_t NearestCadIndex(uint32_t rgb);
// The colour a pen draws with on the background: index 7 is black on a light
// background and white on a dark one.
uint32_t CadPenRgb(const CadColour& pen, uint32_t backgroundRgb);

} // namespace output
