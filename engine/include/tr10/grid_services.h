/* Whole-grid queries and bulk updates: the used area, the rung-usage table,
   occupancy and transformer tests, property 1 by class type, and the
   highlighted block (rubber band, clearing, measuring, moving). A cell is
   used when it holds a symbol or a connecting line at either end,
   highlighted when its highlight byte is 1. Rungs run 1..R and columns 1..C of the stored diagram
   size; arguments outside the grid find nothing and change nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* ---- Used area -----------------------------------------------------------
   Each returns the rung or column of the first used cell in its own scan
   order and gives the cell's other coordinates in the out-parameters (either
   may be null); an empty grid returns 0 with both outs 0. */

/* Columns 1..C, side 0 then 1, rungs 1..R. */
TR10_API int32_t GETFIRSTUSEDCOL(int32_t* rung, int32_t* side);
/* Columns C..1, side 1 then 0, rungs 1..R. */
TR10_API int32_t GETLASTUSEDCOL(int32_t* rung, int32_t* side);
/* Rungs 1..R, side 0 then 1, columns 1..C. */
TR10_API int32_t GETFIRSTUSEDRUNG(int32_t* side, int32_t* column);
/* Rungs R..1, side 1 then 0, columns 1..C. */
TR10_API int32_t GETLASTUSEDRUNG(int32_t* side, int32_t* column);

/* ---- Rung usage ----------------------------------------------------------
   Record r (1..R): lowest and highest used column of either side (0 when the
   rung is empty), per side the first (0 when none) and last (-1 when none)
   used column. Record 0: start/end side 0 the top/bottom used rung, side 1
   the leftmost/rightmost used column (0 and -1 when nothing is used). */

/* Rung 1 or more: recomputes that rung side, then the rung's lowest and
   highest from both sides as stored; rung 0 or less: every rung and both
   sides. Record 0 is recomputed either way. */
TR10_API void SETRUNGUSAGEARRAY(int32_t rung, int32_t side);

/* The first / last used column of a rung side, read from the cells; 0 when
   none. */
TR10_API int32_t GETLEFTCOL(int32_t rung, int32_t side);
TR10_API int32_t GETRIGHTCOL(int32_t rung, int32_t side);

/* Read from the rung records: the first / last rung whose highest is above
   0, the smallest lowest above 0, the greatest highest; 0 when none. */
TR10_API int32_t GETTOPRUNG(void);
TR10_API int32_t GETBOTTOMRUNG(void);
TR10_API int32_t GETABSLEFTCOL(void);
TR10_API int32_t GETABSRIGHTCOL(void);

/* Stored values; 0 for a rung outside the table or a side other than 0, 1. */
TR10_API int32_t GETRUNGUSAGESTART(int32_t rung, int32_t side);
TR10_API int32_t GETRUNGUSAGEEND(int32_t rung, int32_t side);
TR10_API int32_t GETRUNGUSAGEMIN(int32_t rung);
TR10_API int32_t GETRUNGUSAGEMAX(int32_t rung);
/* -1 before the table is first sized. */
TR10_API int32_t GETRUNGUSAGEARRAYUBOUND(void);

/* ---- Class-wide setting --------------------------------------------------- */

/* Property 1 becomes value (as single precision) in every cell of the used
   area, as the rung-usage table records it, whose symbol pointer is above 0
   and whose symbol has that class type. */
TR10_API void SETALLPROPERTY1(int32_t classType, int32_t value);

/* ---- Occupancy ------------------------------------------------------------ */

/* The number of cells whose symbol pointer is n; 0 for n of 0 or less. */
TR10_API int32_t SYMBOLPTREXIST(int32_t n);

/* The used cells (rung, side, column) of rungs 1..R; with a non-zero flag,
   plus every anchor column of the diagram's drawing objects (four points
   each) equal to column. */
TR10_API int32_t ISCOLUMNOCCUPIED(int32_t side, int32_t column, int32_t withObjects);
/* The used cells (rung, side, c) of columns 1..C; with a non-zero flag, plus
   every anchor rung of the diagram's drawing objects equal to rung. */
TR10_API int32_t ISRUNGOCCUPIED(int32_t rung, int32_t side, int32_t withObjects);

/* The first non-zero transformer cell code (1 or 3 an end cell, 2 a middle
   cell) among the vertical cells of the column (rungs 1..R) or of the rung
   (columns 1..C); 0 when none. */
TR10_API int32_t DOESCOLUMNINTERSECTXFMRS(int32_t column);
TR10_API int32_t DOESRUNGINTERSECTXFMRS(int32_t rung);

/* ---- Highlighted block ---------------------------------------------------- */

/* Highlights the cells of pane 0 or 1 whose symbol boxes meet the band
   between the corners (x1, y1) and (x2, y2), in either order; the band's
   right and bottom edges lie outside it. Returns how many cells met it (any
   other pane: 0); when any did, area's set flag becomes 1 and its pane
   flags 0. Cells highlighted before stay highlighted. */
TR10_API int32_t SETCELLSINRUBBERBAND(int32_t pane, HighlightArea* area, int32_t x1, int32_t y1, int32_t x2,
                                      int32_t y2);

/* Clears every cell's highlight byte and the saved codes of both its
   connecting-line bytes, and area's set flag. */
TR10_API void RESETALLHIGHLIGHTEDCELLS(HighlightArea* area);

/* The first highlighted cell in the order rungs 1..R, side 0 then 1, columns
   1..C; a non-zero group considers only cells of that group number. When
   there is none the out-parameters are left as they were. */
TR10_API void GETHIGHLIGHTEDAREAUPPERLEFT(int32_t group, int32_t* rung, int32_t* side, int32_t* column);

/* Measures the block starting at the upper-left highlighted cell of the
   group into area: first rung, column and side, column offset, column and
   rung counts, cells per row of side 0 and of side 1, and the row count; all
   0 when nothing is highlighted. The set and pane flags are left alone. */
TR10_API void GETHIGHLIGHTEDAREASIZE(int32_t group, HighlightArea* area);

/* Moves every cell of the block by area's rung and column move offsets, with
   the transformers, power points, assignments, common points, switch groups,
   panel-button targets, crossover marks and multi-cell symbols that refer to
   its cells. Returns 1 when moved; 0, changing nothing, when the block has no
   cells, a destination cell lies outside the diagram or holds anything that
   is not itself a cell of the block, or the block holds only part of a
   transformer or a multi-cell symbol. Only a moved power point marks the
   diagram modified. The area is not changed. */
TR10_API int32_t MOVEHIGHLIGHTEDCELLS(const HighlightArea* area);

/* The symbol pointer every cell of the block holds; 0 when two cells differ,
   -32000 when the block has no cells. */
TR10_API int32_t DOESHIGHLIGHTEDCELLBLOCKUSESAMESYMBOLPTR(const HighlightArea* area);
