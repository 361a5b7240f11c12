/* Cell maintenance: keeping a cell's stubs, connecting lines and texts
   consistent with its neighbours and with the text tables, erasing and
   moving cells, and removing highlighted multi-cell symbols with their
   drawing objects. Cells are (rung, side, column), side 0 the vertical cell;
   a cell outside the ladder index is never touched.

   Connecting-line code (one byte per end): bits 0..3 the current code (bit 0
   the line is present, bit 3 it stops the wire offset short of its grid
   point), bits 4..7 a saved earlier code. Corner-stub byte: stub bits 0, 2,
   4, 6, each with its shortened bit 1, 3, 5, 7 beside it; stubs 0 and 2 reach
   the left/top end, 4 and 6 the right/bottom end. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

/* ---- Line-short bits ---------------------------------------------------------
   Four cells meet at each grid point; in each quadrant a stub of a vertical
   and one of a horizontal cell meet. Partners outside the grid (rungs 1..R,
   columns 1..C) are never looked at. */

/* Sets, and never clears, the shortened bits of the cell's stubs whose
   partner stub is present, and bit 3 of its left/top (stubs 0, 2) or
   right/bottom (stubs 4, 6) line where the cell has no stub but its partner
   has one. Reset first. */
TR10_API void SETSYMBOLLINESHORTBITS(int32_t rung, int32_t side, int32_t column);

/* Clears and sets again the shortened bits of each partner cell of the cell;
   the cell itself is not touched. */
TR10_API void SETADJOININGSYMBOLLINESHORTBITS(int32_t rung, int32_t side, int32_t column);

/* Clears shortened bits 1, 3, 5, 7 of the corner-stub byte and bit 3 of both
   line codes of the caller's cell: the 57-byte short form, or the low byte
   of each of those fields of the 128-byte long form. */
TR10_API void RESETSYMBOLLINESHORTBITS(LadIndexCellShort* cell);
TR10_API void RESETSYMBOLLINESHORTBITSLONG(LadIndexCell* cell);

/* ---- Connecting lines, erasing and moving ---------------------------------------- */

/* Marks the diagram modified and makes the line byte's saved code current
   (the byte shifted right by four). */
TR10_API void RESETCONNECTINGLINE(uint8_t* line);

/* SETCONNECTINGLINE(line, flags, save) of the helper library on the caller's
   line byte, then SETSYMBOLLINESHORTBITS on the stored cell. */
TR10_API void SETCONNECTINGLINEPROCEDURE(uint8_t* line, int32_t flag1, int32_t flag2, int32_t flag3, int32_t flag4,
                                         int32_t rung, int32_t side, int32_t column, int32_t save);

/* Clears the cell to zero except its line codes, which get their saved
   halves back (marking the diagram modified). Texts, line-short bits and
   tables that name the cell are the caller's. */
TR10_API void ERASECELLSTRUCTURE(int32_t rung, int32_t side, int32_t column);

/* Moves a cell's whole record to another cell: the source is erased, the
   target's own line codes become the saved halves under the moved ones
   (SETCONNECTINGLINE with save 1), its flip bits 2 and 3 are swapped when the
   sides differ, and the line-short bits of both cells and their partners are
   recomputed. Relation tables naming the source are not changed. */
TR10_API void MOVESYMBOL(int32_t fromRung, int32_t fromSide, int32_t fromColumn, int32_t toRung, int32_t toSide,
                         int32_t toColumn);

/* ---- Cell texts -------------------------------------------------------------------- */

/* Deletes one text of the cell: part 2 its description, 3 its left/top, 4 its
   right/bottom terminal id; any other part, an index of 0 or less, and a
   terminal id of a cell of kind -4 (whose terminal-id fields hold a flow
   reference) do nothing. The cell's index becomes 0, the entry leaves its
   table, and every cell's index into that table above it is lowered by one
   (for a terminal id both ends' indexes, skipping cells of kind -4). An
   index beyond the table only clears the cell's index. */
TR10_API void DELETESYMBOLTEXTINARRAY(int32_t rung, int32_t side, int32_t column, int32_t part);

/* DELETESYMBOLTEXTINARRAY for parts 2, 3 and 4, in that order. */
TR10_API void DELETEALLCELLTEXT(int32_t rung, int32_t side, int32_t column);

/* After wire-id entry n was removed: lowers by one every cell's left/top and
   right/bottom wire-id index above n; cells of kind -4 are skipped. */
TR10_API void UPDATEWIREIDPTRSAFTERDELETE(int32_t n);

/* ---- Multi-cell symbols ---------------------------------------------------------------- */

/* Removes every selected object (status 1 or 2) of drawing-object set 1 with
   its text and its placement record. Symbol ranges are not changed. */
TR10_API void DELETEHIGHLIGHTEDMCSDRAWOBJECTS(void);

/* Removes every multi-cell symbol whose anchor cell (first rung, side 1,
   first column) is highlighted, with exactly the objects of its own ranges;
   the other symbols' ranges follow their objects. The block's cells are the
   caller's to delete. */
TR10_API void DELETEHIGHLIGHTEDMULTICELLSYMBOLS(void);
