/* The power points (terminals of the supplies and transformer secondaries)
   and the transformers. Neither table exists before the program sizes it:
   its upper bound reads -1 until then. Sizing discards the table and creates
   0..n with every record zero, resizing keeps the records still in range; n
   outside 0..32767 is refused and leaves the table as it was. A record
   outside a table is never touched: getters give 0 or leave the caller's
   record alone, setters do nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

TR10_API void SIZEPOWERPOINTARRAY(int32_t n);
TR10_API void RESIZEPOWERPOINTARRAY(int32_t n);
TR10_API int32_t GETUBPOWERPOINT(void);
TR10_API void GETPOWERPOINTSTRUCTURE(int32_t n, PowerPoint* record);
TR10_API void SETPOWERPOINTSTRUCTURE(int32_t n, const PowerPoint* record);
/* The kind (PowerPointType) of power point n. */
TR10_API int32_t GETPOWERPOINTPOWERTYPE(int32_t n);
TR10_API int32_t GETPOWERPOINTCOLORINDEX(int32_t n);
TR10_API void SETPOWERPOINTCOLORINDEX(int32_t n, int32_t value);

TR10_API void SIZEXFMRARRAY(int32_t n);
TR10_API void RESIZEXFMRARRAY(int32_t n);
TR10_API int32_t GETUBXFMR(void);
/* Direction 0 copies transformer n into the record (labels widened to four
   characters); any other direction stores the record as transformer n
   (labels cut to two). */
TR10_API void ACCESSXFMRSTRUCTURE(int32_t n, Xfmr* record, int32_t direction);

/* ---- Placing, converting, rotating and deleting sources ---------------------
   Set s owns power points 3s - 2 .. 3s; ten sets (supplies and transformers
   together) at most. A cell is empty when its symbol pointer is 0. Messages,
   when asked for, are exclamation boxes with an OK button. */

/* A supply of kind 1 (two terminals), 2 or 3 (three terminals). With a
   negative start rung its terminals go into the caller's cells: nine values,
   (rung, side, column) of terminals 1..3, each an empty cell of the grid;
   otherwise into vertical, then horizontal contiguous cells near the start,
   then the first empty cells anywhere. Result 0 placed, 1 no cells (also for
   another kind), 2 ten sets exist. The outs get the rung and column of
   terminal 1 once its cells are found, else 0. */
TR10_API int32_t SETPOWERPOINTS(int32_t kind, int32_t wireStyle, int32_t startRung, int32_t startColumn,
                                const int32_t* cells, int32_t showMessages, int32_t drawLines, int32_t* outRung,
                                int32_t* outColumn);
/* A transformer of type 4..6 in three contiguous empty cells, in the
   preferred orientation (1 vertical cells along a rung, else horizontal
   cells down a column) first. Result 0 placed, 1 no cells (also for another
   type), 2 ten sets exist; the outs get the first cell's rung and column
   when placed, else 0. */
TR10_API int32_t SETXFMR(int32_t type, int32_t labelling, int32_t wireStyle, int32_t startRung, int32_t orientation,
                         int32_t startColumn, int32_t showMessages, int32_t lineFlag, int32_t* outRung,
                         int32_t* outColumn);
/* Sets the lines of the transformer cells around the middle cell for the type
   and rotation; the line flag is the save flag of SETCONNECTINGLINE. */
TR10_API void SETXFMRCONNECTINGLINES(int32_t type, int32_t rung, int32_t side, int32_t column, int32_t rotated,
                                     int32_t lineFlag);
/* Turns the transformer with this middle cell by half a turn. */
TR10_API void ROTATEXFMR(int32_t rung, int32_t side, int32_t column);
/* Converts supply set `set` from the old kind to the new; a third terminal
   that finds no empty cell shows its message and leaves the set as it was. */
TR10_API void CONVERTPOWERPOINTTYPE(int32_t set, int32_t oldKind, int32_t newKind);
/* Removes set `set` (a supply's cells are erased); later sets move down, with
   renumber non-zero also their display ids. */
TR10_API void DELETEPOWERPOINTSET(int32_t set, int32_t renumber);
/* Removes the transformer with this middle cell, its secondary set and its
   cells; the out record (may be null) receives the deleted transformer. */
TR10_API void DELETEXFMR(int32_t rung, int32_t side, int32_t column, XfmrShort* deleted);

/* Empty-cell searches into the caller's arrays, entries 1..count (each array
   holds count + 1 values): -1 found, 0 none. */
TR10_API int32_t GETEMPTYCONTINGENTCELLS(int32_t count, int32_t orientation, int32_t startRung, int32_t startColumn,
                                         int32_t* rungs, int32_t* sides, int32_t* columns);
/* Entries 0..count are zeroed first. */
TR10_API int32_t GETANYEMPTYCELLS(int32_t count, int32_t* rungs, int32_t* sides, int32_t* columns);
TR10_API int32_t GETNEXTEMPTYCELL(int32_t startRung, int32_t side, int32_t startColumn, int32_t* outRung,
                                  int32_t* outSide, int32_t* outColumn);

/* 1 + the largest display id of the supplies before the last set. */
TR10_API int32_t GETNEXTPOWERPOINTDISPLAYID(void);
/* The first entry of the first supply set only partly highlighted, else 0. */
TR10_API int32_t ISPOWERPOINTSETPARTIALLYHIGHLIGHTED(void);
/* 1 when the two other cells of the transformer holding this cell are highlighted. */
TR10_API int32_t ISENTIREXFMRHIGHLIGHTED(int32_t rung, int32_t side, int32_t column);
/* The number of placed power points of the colour index. */
TR10_API int32_t TESTFORPOWERFLOWCOLOR(int32_t colourIndex);
