/* Crossover marks and the junction layer: the mark drawn where a rung line
   and a column line meet, and for a range of a pane a dot at every T
   junction (when the first selectable mark style is the joined crossing) and
   the chosen mark at every crossing. Boxes have right and bottom inside;
   colours are RGB. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"

/* The mark of a style in the box of `size` pixels: 0 plain crossing, 1 with
   a junction dot, 2 the horizontal wire hops over, 3 the vertical wire hops
   over, 4 the horizontal wire has a one-unit gap either side of the vertical
   one, 5 the junction dot alone. Styles below 5 first fill the box's inside
   with the background; others draw nothing more. */
TR10_API void DRAWLARGEXOVER(int32_t deviceContext, int32_t size, int32_t style, const PaneRect* box,
                             int32_t horizontalColour, int32_t verticalColour, int32_t backgroundColour, float zoom);
/* The same at the zoom of pane 0 or 1. */
TR10_API void DRAWXOVER(int32_t deviceContext, int32_t pane, int32_t size, int32_t style, const PaneRect* box,
                        int32_t horizontalColour, int32_t verticalColour, int32_t backgroundColour);
/* The box's outline in standard colour n, the middle pixel of each side open. */
TR10_API void DRAWLARGEXOVERBOX(int32_t deviceContext, int32_t size, const PaneRect* box, int32_t standardColour);

/* The marks of every grid point of the range widened by 2 on every side,
   within the diagram. Running (power on or tripped) the marks take the flow
   colours, else the wire-style colours while wire colours are shown, else
   the wire colour; a crossing's box is outlined while the power is off and
   the outlines flag is set. The print flag draws with scheme row 1. */
TR10_API void DISPLAYDRAWXOVERS(int32_t deviceContext, int32_t pane, int32_t firstRung, int32_t lastRung,
                                int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                int32_t verticalScroll, int32_t outlines, const PaneRect* clip, int32_t printFlag);
/* The marks at the grid point right of the horizontal cell (rung, 1, column),
   and for column 1 also at the left rail. */
TR10_API void DISPLAYDRAWCELLXOVER(int32_t deviceContext, int32_t pane, int32_t rung, int32_t column,
                                   int32_t horizontalScroll, int32_t verticalScroll, int32_t outlines,
                                   const PaneRect* clip, int32_t printFlag);
