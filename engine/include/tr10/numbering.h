/* Numbering the diagram: the numbers rung-number symbols (class type 12)
   show, the contact cross-reference lists of contact-location symbols (class
   type 13) beside coils (class types 7 to 9), and the labels of the wires. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* ---- Rung numbers and contact cross-references ------------------------- */

/* Writes the shown number (property 2) of every rung-number symbol: a
   horizontal one shows its rung, a vertical one its column, unless a symbol
   with a start value (property 1 above 0) begins an unbroken run before it
   down the column (horizontal) or along the rung (vertical); that one shows
   its start value and each following one the next integer. */
TR10_API void GENERATERUNGNUMBERS(void);

/* Rebuilds the contact-location texts and areas. Every contact-location
   symbol that follows a coil with assigned children, and is not a later
   symbol of a run of them, gets the next text index (1..n) in property 1;
   the others keep property 1 as it was. A text has a 6-character field per
   child: "_" for a normally-closed contact (class 23) or a blank, then the
   child's rung number, then blanks. */
TR10_API void GENERATECONTACTLOCATIONS(void);

/* Text n of the last generation; n outside 1..number of texts: length 0 and
   nothing copied. The buffer holds as many blanks as the length, then a NUL. */
TR10_API int32_t GETCONTACTLOCATIONTEXTLENGTH(int32_t n);
TR10_API void GETCONTACTLOCATIONTEXT(int32_t n, char* buffer);

/* Area n (left and top 0, right and bottom the width and height in pane-0
   pixels); all zero for n outside 1..number of texts. */
TR10_API void GETCONTACTLOCATIONDISPLAYRECT(int32_t n, ContactLocationRect* rect);

/* Marks the run of adjacent contact-location symbols starting at the cell
   (rightwards on side 1, downwards on side 0) as handled and writes the size
   of its area to rect; all zero when the cell holds none. Returns 0. */
TR10_API int32_t CALCCONTACTLOCATIONDISPLAYRECT(int32_t rung, int32_t side, int32_t column,
                                                ContactLocationRect* rect);

/* The column (side 1) or rung (side 0) of the coil a contact-location symbol
   at the cell belongs to: the nearest coil left of or above it, passing
   empty cells, wires and other symbols, but not another contact-location
   symbol; 0 when none. */
TR10_API int32_t GETCOILCOLONLEFTORTOP(int32_t rung, int32_t side, int32_t column);

/* The column (side 1) or rung (side 0) of the nearest rung-number symbol at
   or left of, or at or above, the cell; 0 when none. */
TR10_API int32_t GETRUNGNUMBERTOLEFTORTOP(int32_t rung, int32_t side, int32_t column);

/* ---- Wire numbering ------------------------------------------------------
   A wire is a set of wire cells (symbol pointer -1) joined by their lines;
   its label is the description text of each of its end cells. Bit 0 of a
   cell's flags locks its label. */

/* Labels every wire: format 0 prefix, value, suffix (one decimal value for
   the diagram); 1 prefix, rung number, value, suffix (a decimal value per
   rung); 2 and 3 the same with a letter value per rung in lower and upper
   case. Separator 0 none, 1 a blank, 2 "-", 3 "." between the prefix and the
   rest and between the rest and the suffix. Base: the first value. Separate
   non-zero cuts wires at T junctions and joined crossings; separate or labels
   non-zero labels the cells at those points too. Locked labels stay, and no
   new label repeats one, nor a label given to another wire in the same run.
   Leaves the flow-map arrays holding the wires' map. */
TR10_API void GENERATEWIRENUMBERS(int32_t format, const char* prefix, const char* base, const char* suffix,
                                  int32_t separator, int32_t separate, int32_t labels);

/* Deletes the label (description) of every unlocked wire cell, of every wire
   cell when all is 1; other texts of the cells stay. */
TR10_API void ERASEWIRENUMBERS(int32_t all);

/* Each distinct label with the number of wire cells carrying it, as
   "label;count" joined by ",", in the order first met (by rung, then column,
   vertical cell before horizontal); labels compare trimmed and without regard
   to case, and the first form met is listed. "" when no wire is labelled. */
TR10_API const char* GETUNIQUEWIRENUMBERSDELIMITEDSTRING(void);

/* The number of wire cells of the highlighted block whose lock bit equals the
   state (any non-zero state counts as 1); 0 for a null area. */
TR10_API int32_t GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(int32_t state, const HighlightArea* area);

/* The rung number a wire end at (rung, column) is labelled with: the first
   rung-number symbol left of it on the rung, else the first above it in its
   column, else the rung itself. */
TR10_API int32_t GETRUNGNUMBERFORSYMBOLPOSITION(int32_t rung, int32_t column);

/* Above 0 when the wire cell is an end of its wire: the wire stops there,
   meets an occupant, or crosses an unjoined crossing into an occupant; with
   flag non-zero also where it touches a T junction or a joined crossing.
   1 the wire stops or branches, 2 it meets an occupant, 3 it crosses into an
   occupant or a joined crossing. 0 for any other cell. */
TR10_API int32_t ISENDOFWIRE(int32_t rung, int32_t side, int32_t column, int32_t flag);
