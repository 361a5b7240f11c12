/* Test spots: the connection points of every symbol painted, while the
   power is on or tripped and the pane is at 100 %, in the colour of the
   power source that reaches them. A cell's spots come as an array 0..6
   (SymbolTestSpot, tr10/power_flood.h) whose entries 1..6 are its corner
   stubs 1 to 4 and its left/top and right/bottom line ends. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/power_flood.h"
#include "tr10/records.h"

/* Spot k (1..6) takes the colour index of the power point of the highest
   set bit of words[k - 1] (power point 0 when none is set). */
TR10_API void SETREPAINTARRAYCOLORINDEXS(SymbolTestSpot* spots, const int32_t* words);
/* The positions of the spots the cell has: the test-spot table's offset of
   (pane, side, spot) scaled by the zoom from the box's top-left corner,
   rounded. Other spots are left as they were. */
TR10_API void GETSYMBOLTESTSPOTS(int32_t pane, int32_t side, const PaneRect* box, const LadIndexCell* cell,
                                 SymbolTestSpot* spots, float zoom);
/* Nothing below 100 %. Otherwise the pane's visible range becomes the clip
   rectangle's range and every symbol of it whose box meets the clip gets its
   spots repainted (held within its box when clipToBox is not 0); a rotated
   common point's spot 1 shows what reaches its spot 2. */
TR10_API void DISPLAYUPDATESYMBOLTESTSPOTS(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                           const DisplayStructure* display, const SymbolSizeStructure* sizes,
                                           int32_t horizontalScroll, int32_t verticalScroll, int32_t clipToBox);
