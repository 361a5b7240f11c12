/* The flow map: a grid of map units over the used diagram (rows 8B + 2,
   columns 8C + 2 for bottom used rung B and rightmost used column C) in three
   arrays of the same size: the flow map (a byte per unit: 0 no conductor, 255
   a crossing, any other value conducts), the test array (a word per unit, bit
   n set where power-point entry n reaches) and the test-modified array (the
   test array at the last repaint). Units are addressed (row, column), both
   from 1. A released array is 1 x 1; an array made for a diagram without used
   cells has no units (highest row and column 0). Units outside an array are
   never touched: getters give 0, setters do nothing.

   Also here: building the flow map from the cells, the paths through
   multi-wire symbols, and the power-on and power-off services around them. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

/* ---- The arrays ---------------------------------------------------------- */

/* Re-create an array at the used size of the moment, every unit 0. */
TR10_API void RESETFLOWMAPARRAY(void);
TR10_API void RESETFLOWMAPTESTARRAY(void);
TR10_API void RESETFLOWMAPTESTMODIFIEDARRAY(void);
/* Release the flow map, and the test and test-modified arrays. */
TR10_API void ERASEFLOWMAPARRAY(void);
TR10_API void ERASEFLOWMAPTESTARRAY(void);

/* The flow-map byte of a unit; the setter stores the low 8 bits. */
TR10_API void SETFLOWMAPFLAG(int32_t row, int32_t column, int32_t value);
TR10_API int32_t GETFLOWMAPFLAGVALUE(int32_t row, int32_t column);
/* The test word of a unit. */
TR10_API void SETFLOWMAPTESTS(int32_t row, int32_t column, int32_t word);
TR10_API int32_t GETFLOWMAPTESTVALUE(int32_t row, int32_t column);

/* The highest column and row of the test array; the out-parameters (either
   may be null) receive both. */
TR10_API int32_t GETFLOWMAPTESTSARRAYMAXX(void);
TR10_API int32_t GETFLOWMAPTESTSARRAYMAXY(void);
TR10_API void GETFLOWMAPTESTUBOUNDS(int32_t* rows, int32_t* columns);

/* Copies every test word into the test-modified array. */
TR10_API void SYNCHRONIZEFLOWMAPTESTS(void);
/* In every unit of the test array bit b becomes a copy of bit a (0..31). */
TR10_API void COPYFLOWMAPTESTID(int32_t bitA, int32_t bitB);
/* The highest set bit among bits 31..1 (a power-point entry); 0 when none. */
TR10_API int32_t GETLASTFLOWBIT(int32_t word);

/* ---- Cells and map units --------------------------------------------------
   Side 1 is the horizontal cell on the rung line, side 0 the vertical cell on
   the column line above it. */

/* The unit of a named part of cell (rung, side, column): 1 the symbol centre,
   7 / 8 the left/top / right/bottom line end, 9 the grid point right of the
   horizontal cell of (rung, column) whatever the side, 12 / 13 the left/top /
   right/bottom line stub, 14..17 the corner stubs of stub bits 0, 2, 4, 6.
   Another code leaves both outputs alone. */
TR10_API void LADDERTOMAPPOS(int32_t part, int32_t rung, int32_t side, int32_t column, int32_t* row,
                             int32_t* mapColumn);
/* The unit of position (x, y) inside the cell (x 0..8 along it, y 1..5
   across it, y = 3 on its line) after the first set rotation bit of 0 (half
   turn), 2 and 3 (mirrors) has turned it. No range check: x = 0 on a
   vertical cell of rung 1 gives row 0. */
TR10_API void LADDERTOMAPBYPOSITION(int32_t x, int32_t y, int32_t rung, int32_t side, int32_t column,
                                    int32_t rotation, int32_t* row, int32_t* mapColumn);

/* Fills entries 1..6 of the caller's array 0..6 with the cell's test words:
   the corner stubs of stub bits 0, 2, 4, 6, then the left/top and the
   right/bottom line (at its line end when its stub is a crossing); 0 for what
   the cell does not have. Entry 0 is not touched. */
TR10_API void GETPOWERFLOWFLAGS(int32_t rung, int32_t side, int32_t column, int32_t* words);

/* How many lines that are present and not shortened meet at the cell's
   left/top or right/bottom grid point (0..4; 3 a T junction, 4 a crossing),
   within the diagram size. */
TR10_API int32_t CELLINTERSECTLT(int32_t rung, int32_t side, int32_t column);
TR10_API int32_t CELLINTERSECTRB(int32_t rung, int32_t side, int32_t column);

/* -1 when any part of the cell (symbol box, connecting lines, and for panes
   0 and 1 the description and terminal-id boxes) meets the rectangle, else 0. */
TR10_API int32_t ISCELLVISIBLE(int32_t pane, const DisplayStructure* display, const SymbolSizeStructure* sizes,
                               int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                               int32_t verticalScroll, const PaneRect* rectangle);
/* 1 when every part of the cell of pane 0 or 1 meets the rectangle, else 0. */
TR10_API int32_t ISENTIRECELLVISIBLE(int32_t pane, const DisplayStructure* display,
                                     const SymbolSizeStructure* sizes, int32_t rung, int32_t side, int32_t column,
                                     int32_t horizontalScroll, int32_t verticalScroll, const PaneRect* rectangle);

/* Pixels a horizontal cell of pane 0 or 1 takes above its line (15 plus how
   far the description box rises above the cell) and below it (at least 15,
   more when a terminal-id box reaches lower); 0 for another pane. */
TR10_API int32_t GETHORIZONTALCELLUPPERHEIGHT(int32_t pane);
TR10_API int32_t GETHORIZONTALCELLLOWERHEIGHT(int32_t pane);

/* ---- Building the map ------------------------------------------------------ */

/* Sets the units of the used cells in the (freshly zeroed) flow map: key 0
   all cells, otherwise only those whose symbol pointer equals the key (-1:
   wire cells). Then every four-way crossing whose mark keeps the wires apart
   (hops or gaps) becomes 255 whatever the key, and the test arrays are
   synchronised. */
TR10_API void SETMAPDLL(int32_t key);

/* Clears the crossing marks of the used area whose grid point no longer has
   four lines that are present and not shortened. */
TR10_API void RESETINVALIDXOVERS(void);

/* Saves the frame and fault code of every cell of the used area; the second
   writes them back (except in cells of multi-cell symbols) and drops them. */
TR10_API void SETLADINDEXRESETVALUES(void);
TR10_API void RESETLADINDEXRESETVALUES(void);

/* Applies a motor status event (3 overload cleared, 6 overload set) to the
   cell's run-time status. */
TR10_API void SETMOTORSTATUSBITSPROCEDURE(int32_t rung, int32_t side, int32_t column, int32_t code);

/* The first power-point entry placed in the cell that belongs to a supply
   (kind 1..3), or to a transformer secondary (kind 4..6); 0 when none. */
TR10_API int32_t ISCELLPOWERPOINT(int32_t rung, int32_t side, int32_t column);
TR10_API int32_t ISCELLXFMR(int32_t rung, int32_t side, int32_t column);

/* Opens or closes the switched units of a multi-wire symbol in the cell for
   a state (0 at rest, anything else operated, or a frame number) in the break
   step (mode 0) or the make step (mode 1) of a change. Kinds whose paths
   follow a shorted fault store the state itself in their switched units. */
TR10_API void SETMULTIWIREDYNAMICMAPVALUES(const LadIndexCell* cell, int32_t rung, int32_t side, int32_t column,
                                           int32_t state, int32_t mode);
