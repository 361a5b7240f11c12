/* What a highlighted block of cells holds: whether its connecting lines are
   drawn dotted (read and changed), what one cell holds, and a list of the
   distinct things that blocks and the selected drawing objects hold.

   The styled lines of a cell: of a cell holding a symbol (pointer above 0,
   no transformer cell), the connection points k = 1..6 whose entry k of the
   cell's SymbolLineCode has bit 1 set, each drawn by dash bit k - 1; of an
   empty or wire cell, the left/top (dash bit 4) and right/bottom (dash bit 5)
   connecting lines whose code has bit 0 set and bit 1 clear. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* -2 when the block holds no styled line, -1 when two of its styled lines
   differ, else their shared dash bit: 0 solid, 1 dotted. */
TR10_API int32_t GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(const HighlightArea* area);

/* Makes every styled line of the block dotted (any non-zero flag) or solid.
   Returns how many dash bits changed. */
TR10_API int32_t SETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(const HighlightArea* area, int32_t dotted);

/* What the cell holds, as (kind, identifier): (-99, 0) nothing, (-99, pointer)
   a power point or transformer middle cell (pointers 1..6), (class type,
   class) a symbol, (-1, 0) a wire, (-4, the symbol's kind) a cell of a
   multi-cell symbol; (0, 0) for anything else or a cell outside the grid.
   The fourth argument is not read. Always returns 1. */
TR10_API int32_t GETINFOFORSYMBOLBYPOSITION(int32_t rung, int32_t side, int32_t column, int32_t unused,
                                            int32_t* kind, int32_t* identifier);

/* The engine's list of distinct (kind, identifier) pairs, entries 1..n after
   entry 0 (0, 0); n is 0 until the list is first created.
   Operation 1 adds what each cell of the block holds (kind not 0) and 2, when
   the object flag is 1, (-98, kind) of each selected drawing-layer object;
   both create the list when it does not exist and return n.
   Operation 3 copies entries 0..n into pairs as (kind, identifier), never
   more than capacity pairs, and returns 0. Operation 4 returns n. Operation
   -1 empties the list and returns 0. Another operation returns 0. */
TR10_API int32_t GETINFOFORHIGHLIGHTEDAREA(int32_t operation, const HighlightArea* area, int32_t objectFlag,
                                           int32_t* pairs, int32_t capacity);
