/* Multi-cell symbols: PLC modules, terminal strips, drives and soft starters
   drawn over a block of cells. A symbol with first rung R, first column C,
   width W and height H holds, on rung lines R..R+H, the horizontal cells
   (side 1) of columns C..C+W-1 and, on rungs R+1..R+H, the vertical cells
   (side 0) of columns C..C+W; every one has symbol pointer -4. Its objects
   are drawing-object set 1: range 0 the body, ranges 1..25 its picture
   items, placed by MultiCellSymbolObjectInfo. Panes are 0 and 1, and 2 the
   100 % geometry; any other pane finds nothing and changes nothing, and so
   does a symbol number outside 1..upper bound. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

/* ---- Placing objects and outlines ------------------------------------------ */

/* The x (y) in the pane of a body object's point in a block whose first
   column (rung) and width (height) are given: zoom x pixel offset plus a base
   the placement type picks for cell offset k, rounded half to even. Type 1
   the left (top) edge of column C+k-1's vertical-cell (rung R+k-1's
   horizontal-cell) box; 2 the right (bottom) edge of column C+k's (rung
   R+k's); 3 the wire of the horizontal cell of column C+k-1 (the vertical
   cell of rung R+k); 4 the centre of the block; any other 0. */
TR10_API int32_t GETMULTICELLSYMBOLX(int32_t pane, int32_t firstColumn, int32_t width, int32_t pixelOffset,
                                     int32_t cellOffset, int32_t placementType);
TR10_API int32_t GETMULTICELLSYMBOLY(int32_t pane, int32_t firstRung, int32_t height, int32_t pixelOffset,
                                     int32_t cellOffset, int32_t placementType);

/* Recomputes the points of every object of every symbol for pane 0, first
   clearing to (0, 0) an item range that reaches past the object set. */
TR10_API void SETALLMULTICELLSYMBOLOBJECTVALUES(void);

/* Recomputes the points of one object of set 1 for the pane: item flag 0 as
   a body object of the symbol, non-zero as a picture-item object relative to
   the cell that shows it (cell widths, zoomed pixels, line lengths). Every
   shape but a line gets its first corner top-left; points are 16-bit. */
TR10_API void SETMULTICELLSYMBOLOBJECTVALUES(int32_t pane, int32_t symbol, int32_t object, int32_t itemFlag);

/* The block's outline in the pane: from the left edge of column C's
   vertical-cell box to the right edge of column C+W's, from the top of rung
   R's horizontal-cell box to the bottom of rung R+H's. Left alone when
   nothing is found. */
TR10_API void GETMULTICELLSYMBOLOUTLINERECT(int32_t pane, int32_t symbol, PaneRect* outline);

/* Stores the outline at 100 % into both outline fields of the symbol's
   record (of every symbol's). */
TR10_API void SETMULTICELLSYMBOLOUTLINERECT(int32_t symbol);
TR10_API void SETALLMULTICELLSYMBOLOUTLINERECTS(void);

/* Chooses the picture item every edge cell of every symbol shows from the
   wires that reach it from outside the block. Returns 0. */
TR10_API int32_t SETALLMULTICELLSYMBOLPICTUREITEMPTRS(void);

/* ---- Lookups ------------------------------------------------------------------ */

/* The first symbol whose outline in the pane, shifted left and up by the
   scroll offsets, holds the point, edges included; 0 when none. */
TR10_API int32_t GETMULTICELLSYMBOLIDFROMXY(int32_t pane, int32_t x, int32_t y, int32_t horizontalScroll,
                                            int32_t verticalScroll);

/* The object number of the first framed text box (frame flag non-zero) of
   the symbol's ranges 0..25 whose rectangle, recomputed for the pane and
   shifted by the scroll offsets, holds the point; picture-item boxes are
   compared in their cell-relative coordinates. 0 when none. */
TR10_API int32_t GETMULTICELLSYMBOLTEXTBOXID(int32_t pane, int32_t symbol, int32_t x, int32_t y,
                                             int32_t horizontalScroll, int32_t verticalScroll);

/* The first symbol whose block holds the cell; 0 when none. */
TR10_API int32_t GETMULTICELLSYMBOLIDFROMPOSITION(int32_t rung, int32_t side, int32_t column);

/* ---- Room ------------------------------------------------------------------------ */

/* -1 when a block of the size at the place lies in the grid and every one of
   its cells has symbol pointer 0 and both connecting lines 0, else 0. Rung,
   column, width and height below 1 count as 1. */
TR10_API int32_t ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(int32_t rung, int32_t column, int32_t width, int32_t height);

/* Looks for room from the start cell: rungs downward and, in each, columns
   rightward; then rungs upward from it and, in each, columns leftward from
   the start column. 1 with the place in the outs, or 0 with the outs left
   as they were. */
TR10_API int32_t GETSTARTINGPOSITIONFORMULTICELLSYMBOL(int32_t rung, int32_t column, int32_t width, int32_t height,
                                                      int32_t* foundRung, int32_t* foundColumn);

/* ---- A cell within its symbol ------------------------------------------------------- */

/* -1 when every cell of the symbol's block is highlighted, else 0. */
TR10_API int32_t ISENTIREMULTICELLSYMBOLHIGHLIGHTED(int32_t symbol);

/* The cell's position in its symbol: column bit 0 (first column), 2 (last)
   or 1 (middle), rung bit 3 (first rung), 5 (last) or 4 (middle); the
   vertical cells of column line C+W and of rung R+H count as middle. 0,
   with *symbol left alone, for a cell whose symbol pointer is not -4; else
   *symbol is the owner (0 for a cell of kind -4 outside every block, whose
   bits are then 1 and 4). */
TR10_API int32_t ISCELLPARTOFMULTICELLSYMBOL(int32_t rung, int32_t side, int32_t column, int32_t* symbol);

/* The first non-zero position bits along the column (rungs 1..R) or along
   the rung (columns 1..C) on the side; 0 when none. */
TR10_API int32_t DOESCOLUMNINTERSECTMULTICELLSYMBOL(int32_t column, int32_t side, int32_t* symbol);
TR10_API int32_t DOESRUNGINTERSECTMULTICELLSYMBOL(int32_t rung, int32_t side, int32_t* symbol);

/* ---- The data file ------------------------------------------------------------------ */

/* Adds the symbol that a multi-cell symbol data file describes (kind 1 PLC
   module ".PIO", 2 terminal strip ".TIO", 3 drive ".VIO", 4 soft starter
   ".SIO"), its block at the first place with room from the start cell
   (GETSTARTINGPOSITIONFORMULTICELLSYMBOL), and recomputes the symbols'
   points, its outline and every picture item. Returns 0 with the new
   symbol, its first rung and first column in the outs; -1 no such file or an
   empty one; -2 not such a file, or one of another kind; -3 a version above
   1.0; -4 a tag of the fixed part, or the body's tag, not where it must be;
   -5 a file that cannot be read, or damage in it; -6 no room for the block.
   Results -2, -3 and -4 of the fixed part come before -6, the others after
   it. On every result but 0 the diagram and the outs are as they were. */
TR10_API int32_t LOADMULTICELLSYMBOLDATAFILE(const char* path, int32_t kind, int32_t startRung, int32_t startColumn,
                                             int32_t* symbol, int32_t* firstRung, int32_t* firstColumn);
