// Where units of the symbol editor's drawing grid lie in its pixels: each unit
// is 10 x 10 grid pixels.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace symbols {

inline constexpr int32_t kGridPixelsPerUnit = 10;

// The point's grid pixels as the units they lie in, in place (pixel p lies
// in unit p div 10).
void PixelToUnit(PanePoint& point);

} // namespace symbols
