/* The texts of the cells: descriptions, wire numbers and terminal ids drawn
   in their boxes beside the symbols, and the layout of a text into a box as
   the format-text window (SETDLLFORMATTEXTHWNDS, the first window) breaks
   it. Boxes are in pane pixels with right and bottom included. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"

/* Draws the text into the box (left, top, right, bottom) in the device
   context's font, line by line as the text window breaks it; the caller has
   sized the window to the box and given it the font and the text. Format
   bits: 0 centre, 1 right-align, 2 centre vertically, 3 align to the bottom.
   Lines start no higher than top + 1 and no further left than left + 1, are
   spaced lineHeight apart, and stop once one passes the bottom. A blank text,
   or a window that is no format-text window, draws nothing. */
TR10_API void DRAWDESCRIPTIONTEXT(int32_t deviceContext, int32_t textWindow, const char* text, int32_t lineHeight,
                                  int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t formatBits);

/* For rungs first..last and columns first..last of pane 0 or 1, side 0 then
   side 1: the description of every symbol cell (not wire, empty or
   multi-cell-symbol cells), or with ...WIRENUMBERSTEXT the wire number of
   every wire cell, in the pane's text style; a cell whose description
   pointer is -1 has no box. A box that meets the clip rectangle is outlined
   (entry 42, wire numbers 41; solid when the cell's wire label is locked,
   else dotted; filled with entry 29) when *outlines is non-zero and the
   power is off or disabled; its text is drawn when the pointer is above 0
   and the zoom above 0.4. The print flag draws in scheme row 1. A null
   clip or outline flag draws nothing. */
TR10_API void DISPLAYDRAWDESCRIPTIONTEXT(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                         const int32_t* outlines, int32_t firstRung, int32_t lastRung,
                                         int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                         int32_t verticalScroll, int32_t printFlag, float zoom);
TR10_API void DISPLAYDRAWWIRENUMBERSTEXT(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                         const int32_t* outlines, int32_t firstRung, int32_t lastRung,
                                         int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                         int32_t verticalScroll, int32_t printFlag, float zoom);

/* The same for terminal ids, rung by rung, column by column, side 0 then 1,
   of every cell but empty and multi-cell-symbol cells: a left/top or
   right/bottom id pointer of 0 or more has a box, outlined dotted in entry
   40; above 0 its id is drawn. */
TR10_API void DISPLAYDRAWTERMINALIDTEXT(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t outlines,
                                        int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                        int32_t horizontalScroll, int32_t verticalScroll, int32_t printFlag,
                                        float zoom);

/* Terminal id n on one line in (left + 1, top + 1, right, bottom) of the box,
   in the device context's font and text colour: a left/top id right-aligned,
   a right/bottom id right-aligned on side 0 and left-aligned on side 1. */
TR10_API void DRAWLTTERMINALIDTEXT(int32_t deviceContext, int32_t n, const PaneRect* box);
TR10_API void DRAWRBTERMINALIDTEXT(int32_t deviceContext, int32_t n, int32_t side, const PaneRect* box);
