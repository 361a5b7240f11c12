/* The cells of a diagram on a printed page, in print colours (scheme row 1):
   connecting lines first, as dashes of 4 pixels with gaps of 4 where the
   cell's dash bits ask for them, else solid; wire and power-point cells as
   plain lines, rung numbers and contact-location lists always, other symbols
   in their printed look. Every page line is one pixel wide with both ends
   drawn. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

/* Side 0's cells of its range, then side 1's, each range four Int16 (first
   rung, last rung, first column, last column), in the geometry of entry 0..2
   less the offsets. With the power on (state 1) each range ends at the used
   part of the grid. Line colours: the flow colours while running (state 1 or
   2), else the wire-style colours while wire colours are shown, else black;
   a wire cell with the power off (state 0) prints black when disabled. */
TR10_API void DISPLAYPDRAWSYMBOLS(int32_t deviceContext, int32_t geometryEntry, const PaneRect* clip,
                                  const int16_t* verticalRange, const int16_t* horizontalRange,
                                  int32_t horizontalOffset, int32_t verticalOffset, int32_t powerState,
                                  int32_t extension);
/* The wire of a wire cell: across the box at the wire offset w (side 1 from
   (left, top + w) to (right, top + w), side 0 from (left + w, top) to
   (left + w, bottom)). */
TR10_API void DRAWPLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, const PaneRect* box,
                        int32_t colour, int32_t dashed);
/* The left/top or right/bottom connecting line, reaching the line length
   plus the extension less 16 pixels beyond the box, 15 pixels further unless
   shortened. */
TR10_API void DRAWPLTSOLIDCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                         const PaneRect* box, int32_t colour, int32_t dashed, int32_t extension,
                                         int32_t shortened);
TR10_API void DRAWPRBSOLIDCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                         const PaneRect* box, int32_t colour, int32_t dashed, int32_t extension,
                                         int32_t shortened);
/* The same when bit 0 of the line code is set, shortened when its bit 3 is. */
TR10_API void DRAWPLTCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                    const PaneRect* box, int32_t colour, int32_t dashed, int32_t lineCode,
                                    int32_t extension);
TR10_API void DRAWPRBCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                    const PaneRect* box, int32_t colour, int32_t dashed, int32_t lineCode,
                                    int32_t extension);
/* Outlines, in the screen scheme's entry 28, the pages of the width and height
   (the third and fourth of the page record's four Int32) laid from pane 0's
   origin over its diagram, less the offsets: each page after the very first
   one reaches a pixel further left, each row after the first a pixel higher.
   Only pages that meet the clip are drawn; nothing for a width or height of 0. */
TR10_API void DISPLAYDRAWPAGEOUTLINES2(int32_t deviceContext, const PaneRect* clip, int32_t horizontalOffset,
                                       int32_t verticalOffset, const int32_t* pageRecord);
