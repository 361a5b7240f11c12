/* Hit-testing and positions: which pane a window is, what cell part lies
   under the cursor, which rung and column a position falls in and on which
   side, the cell part nearest to a point, and the outermost cells a pane
   shows. Positions are window pixels of the pane unless called diagram
   coordinates (window position + scroll). Pane arguments are 0 and 1, and 2
   (the 100 % reference) where said; null outputs are skipped. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/pane_records.h"

/* 0 for the window of pane 0's picture box, 1 for pane 1's, else -1. */
TR10_API int32_t GETINDEXFROMHWND(int32_t window);

/* The first cell part of the pane's visible range under the cursor (taken
   into the window's client coordinates), rung by rung, column by column,
   side 0 first, skipping cells of multi-cell symbols: 1 the symbol box (of a
   wire cell only the band 13 pixels in from both edges across the wire), 10
   and 11 instead for a supply power point and a transformer secondary; and
   only in power states 0 and 3: with the outlines shown, 2 description (5 of
   a wire cell) and 3, 4 terminal-id boxes of cells that are not empty, then
   7, 8 the connecting lines widened by 2, 9 the crossover box. Writes the
   cell, the code and its rectangle; all 0 when nothing is hit. */
TR10_API void GETHOTAREA(int32_t window, int32_t pane, int32_t powerState, int32_t* rung, int32_t* side,
                         int32_t* column, int32_t* code, PaneRect* rectangle, int32_t horizontalScroll,
                         int32_t verticalScroll);

/* The rung (column) at a window y (x) of pane 0..2: (overlap + position +
   scroll - upper (left) margin) integer-divided by (cell size - 1), at most
   the number of rungs (columns), and the side whose symbol box the position
   leans to. */
TR10_API int32_t GETRUNGFROMY(int32_t pane, int32_t y, int32_t verticalScroll, int32_t* side);
TR10_API int32_t GETCOLUMNFROMX(int32_t pane, int32_t x, int32_t horizontalScroll, int32_t* side);

/* The rung (column) of an unscrolled diagram y (x) in pane 0's geometry: the
   distance from the margin integer-divided by (cell size - 1), plus 1 when
   there is a remainder. */
TR10_API int32_t GETRUNGFROMDIAGRAMY(int32_t y);
TR10_API int32_t GETCOLFROMDIAGRAMX(int32_t x);

/* With useGiven the given cell, else the cell part nearest to the window
   point of pane 0..2 (by the distance to its symbol box widened by 1; the
   first of equally near cells, upper rung, left column, side 0, wins); then
   the point's offsets from that cell's symbol box at 100 %. When no cell
   part is near nothing is written. The result carries nothing. */
TR10_API int32_t GETSYMBOLGRIDREFERENCEFROMPOINT(int32_t useGiven, int32_t pane, int32_t x, int32_t y,
                                                 int32_t horizontalScroll, int32_t verticalScroll, int32_t* rung,
                                                 int32_t* side, int32_t* column, int32_t* xOffset,
                                                 int32_t* yOffset);

/* A point of pane 0..2 (at its scrolls) as a position at 100 %, with a
   rectangle of the given size kept in the diagram: the first and last
   columns and rungs around it, x and y, and the x and y excess, written only
   when the minimum or the upper limit applied. */
TR10_API void GETDIAGRAMPOSITIONINFOFROMPOINT(int32_t pane, const PanePoint* point, const PaneRect* rectangle,
                                              int32_t minimumX, int32_t minimumY, int32_t* firstColumn,
                                              int32_t* firstRung, int32_t* lastColumn, int32_t* lastRung,
                                              int32_t* x, int32_t* y, int32_t* xExcess, int32_t* yExcess);

/* The rung (column) of a position in the main program's page layout, and
   whether it lies in the upper (right) part of its cell. */
TR10_API int32_t GETRUNGNUMBERFROMY(int32_t pane, int32_t y, int32_t* upperPart);
TR10_API int32_t GETCOLNUMBERFROMX(int32_t pane, int32_t x, int32_t* rightPart);

/* The outermost column (right, left: of horizontal cells) or rung (top,
   bottom: of vertical cells) of the pane's visible range that shows a part
   of a cell in the pane, and the part: 7 left/top line, 1 symbol box, 8
   right/bottom line. Both 0 when nothing is shown. */
TR10_API void GETRIGHTVISIBLEHORIZONTALCELLAREA(int32_t pane, int32_t* index, int32_t* code);
TR10_API void GETLEFTVISIBLEHORIZONTALCELLAREA(int32_t pane, int32_t* index, int32_t* code);
TR10_API void GETTOPVISIBLEVERTICALCELLAREA(int32_t pane, int32_t* index, int32_t* code);
TR10_API void GETBOTTOMVISIBLEVERTICALCELLAREA(int32_t pane, int32_t* index, int32_t* code);

/* Rectangles 1..count of the list (from its element 0): the first i whose
   rectangle, widened by 1 pixel, meets a later one; 0 when none does. */
TR10_API int32_t OVERLAPPEDRECTS(const PaneRect* rectangles, int32_t count);
/* While the list overlaps, moves one edge of the rectangle (normally an
   element of the list) by a pixel: direction 1 its top down, 2 its bottom
   up, 3 its right edge left, 4 its left edge right; it stops once the
   rectangle is empty. Any other direction does nothing. */
TR10_API void GETLASTVALIDPOINT(int32_t direction, const PaneRect* rectangles, PaneRect* rectangle, int32_t count);
