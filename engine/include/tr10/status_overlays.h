/* The running simulation's overlays: boxes beside a cell showing a delay's
   remaining time, a counter's count, or a label for a fault or lock, drawn
   into the panes' back buffers (pane 0, and pane 1 while the screen is
   split) and copied box by box to their windows. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"

/* Computes the overlay box of a cell box into *box (above a side-1 cell,
   right of a side-0 one) and fills it, outlined in black. */
TR10_API void DRAWRUNNINGSTATUSBOX(int32_t deviceContext, int32_t side, PaneRect* box, const PaneRect* cellBox,
                                   float zoom);
/* Below one second the time shows as a point and one or two decimals
   (".95"), else as whole seconds ("3"), each rounded to the nearest shown
   digit, halves away from zero. Draws the remaining time in standard colour n
   wherever the cell's symbol is shown, only when its text differs from the
   previous time's in the same form. 1 when it drew, else 0. */
TR10_API int32_t SHOWREMAININGDELAY(int32_t rung, int32_t side, int32_t column, float remaining, float previous,
                                    int32_t standardColour);
/* Draws the count wherever the cell's symbol is shown, unless the cell has a
   fault code. 1 when it drew, else 0. */
TR10_API int32_t SHOWCOUNTERCOUNTVALUE(int32_t rung, int32_t side, int32_t column, int32_t count,
                                       int32_t standardColour);
/* The fault and lock labels of the symbols of the range whose symbol or
   label box meets the clip rectangle ("Locked", "Open", "Shorted", "Loaded",
   "Lock 1", "Lock 2"). */
TR10_API void DISPLAYSYMBOLSTATUS(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t firstRung,
                                  int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                  int32_t horizontalScroll, int32_t verticalScroll);
/* The labels over each shown pane's visible range, then the pane copied to
   its window. */
TR10_API void UPDATEALLACTIVESYMBOLSTATUS(void);
/* The low 4 bits of the code when its bit 2 equals the selector, else the
   code shifted right by 4. */
TR10_API int32_t GETCONNECTINGLINESTATUS(int32_t code, int32_t selector);
