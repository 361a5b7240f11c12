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

// The unit's marking point on the grid: the pixel 4 into the unit, where
// previews and bands start and end.
int32_t UnitToGridPixel(int32_t unit);
PanePoint UnitToGridPixel(PanePoint unit);

// The pixel held inside a grid of `gridSize` units: 0 .. gridSize x 10 - 2
// on both axes, so that it always lies in one of the grid's units.
PanePoint ClampGridPixel(PanePoint pixel, int32_t gridSize);

} // namespace symbols
