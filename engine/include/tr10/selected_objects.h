/* What the selected drawing objects have in common, and changes to all of
   them: colours, filled or hollow, line style, lock to grid, auto size,
   locked, kinds, text-box font, size and text.

   Selected means status 1 or 2; the group container (4) and a text box being
   edited (16) never count. Text objects are kinds 10 (text box) and 14
   (legend text). A query gives the value that all the objects it compares
   share, or -1 when two differ or none qualifies; a setter returns how many
   objects it set.

   Functions that take (table, count) work on objects 1..count of a table
   named by an id of GETDRAWINGOBJECTARRAYPTR (at most its upper bound) or of
   GETSYMBOLDRAWEDITARRAYPTR (an array the program lent, which must hold
   count + 1 records); an unknown id reads as -1 or 0 and changes nothing. The
   ...DO... functions work on the drawing layer (set 0). */
#pragma once

#include "tr10/api.h"

/* ---- Colours and fill ---------------------------------------------------- */

TR10_API int32_t GETHIGHLIGHTEDOBJECTSFORECOLOR(int32_t objectTable, int32_t count);
/* -1 unless a selected object's kind has a filled twin; then the fill colour
   that every selected object, of any kind, shares. */
TR10_API int32_t GETHIGHLIGHTEDOBJECTSFILLCOLOR(int32_t objectTable, int32_t count);
TR10_API int32_t SETHIGHLIGHTEDOBJECTSFORECOLOR(int32_t objectTable, int32_t count, int32_t colour);
TR10_API int32_t SETHIGHLIGHTEDOBJECTSFILLCOLOR(int32_t objectTable, int32_t count, int32_t colour);

/* 1 when some selected object is of a filled kind and none is not, 0 when
   none is (or nothing is selected), -1 when both occur. */
TR10_API int32_t GETHIGHLIGHTEDOBJECTSFILLCOLORPROPERTY(int32_t objectTable, int32_t count);

/* 1 when every selected object's kind has a filled twin, 0 when none has,
   -1 when they differ or nothing is selected. */
TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE(void);

/* Turns every selected object into its filled (toFilled non-zero) or hollow
   twin kind as CONVERTDRAWINGOBJECTFILLEDTYPEBYOBJECTNUM does, with the fill
   colour when filling with a colour of 0 or more; a kind without a twin stays.
   Returns how many selected objects it visited. */
TR10_API int32_t CONVERTDOHIGHLIGHTEDOBJECTSFILLEDTYPE(int32_t toFilled, int32_t fillColour);

/* ---- Line style, lock to grid, auto size, locked ------------------------- */

TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLINESTYLE(void);
TR10_API int32_t SETDOHIGHLIGHTEDOBJECTSLINESTYLE(int32_t style);

/* The shared option bit 1 (lock to grid) and bit 2 (auto size), 0 or 1. */
TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(void);
TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKTOGRIDAUTOSIZE(void);
/* Sets or clears bit 1 by the lock flag and bit 2 by the auto-size flag. */
TR10_API int32_t SETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(int32_t lock, int32_t autoSize);

/* Option bit n (0..15) of each selected object, in table order, into
   list[1], list[2], ..., never past list[upperBound]. Returns how many objects
   are selected, so a caller can ask with upper bound 0 first; 0 for another
   bit. */
TR10_API int32_t GETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(int32_t bit, int32_t* list, int32_t upperBound);
/* Sets option bit n of each selected object, in table order, from list[1],
   list[2], ... (non-zero sets), up to list[upperBound]. Returns how many. */
TR10_API int32_t SETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(int32_t bit, const int32_t* list, int32_t upperBound);

/* Bit 0 (locked) of the first selected object of the drawing layer in table
   order, or -1 when nothing is selected. */
TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSLOCKED(void);
/* Sets or clears option bit 0 (locked). */
TR10_API int32_t SETDOHIGHLIGHTEDOBJECTSLOCKED(int32_t locked);

/* ---- Kinds ---------------------------------------------------------------- */

/* Counts the selected objects, the text boxes among them and the others, and
   sets *othersDiffer to 1 when two kinds other than the text box occur (it is
   never cleared: the caller clears it). The two unused outputs are set to 0.
   Returns the first selected object's kind, -1 when text boxes and other
   kinds are mixed, 0 when nothing is selected. Null outputs are skipped. */
TR10_API int32_t GETDOHIGHLIGHTEDOBJECTSTYPE(int32_t* selected, int32_t* textBoxes, int32_t* unused1,
                                            int32_t* unused2, int32_t* others, int32_t* othersDiffer);

/* How many selected objects have the kind. */
TR10_API int32_t GETTOTALHIGHLIGHTEDOBJECTTYPE(int32_t objectTable, int32_t count, int32_t kind);

/* ---- Font, size and text --------------------------------------------------- */

/* Operation 1 reads the shared font index (needing a selected text object),
   3 bold (text style bit 4), 5 italic (bit 5), 7 underline (bit 6) and 9 the
   alignment (bits 0..3); 2, 4, 6, 8 and 10 set the same from the value
   (non-zero sets a bit; the alignment takes the value's bits 0..3) on every
   selected object. Any other operation does nothing and returns 0. */
TR10_API int32_t ACCESSDOHIGHLIGHTEDOBJECTSFONT(int32_t operation, int32_t value);

/* The shared size of the selected text objects; the setter sets theirs. */
TR10_API int32_t GETHIGHLIGHTEDOBJECTSFONTSIZE(int32_t objectTable, int32_t count);
TR10_API int32_t SETHIGHLIGHTEDOBJECTSFONTSIZE(int32_t objectTable, int32_t count, int32_t size);

/* Of sizes[1..count], the entry above 0 nearest to the size (the first of
   equally near ones); sizes[0] when none is above 0, 0 for a null list. */
TR10_API int32_t GETCLOSESTFONTSIZEINARRAY(const int32_t* sizes, int32_t count, int32_t size);

/* Every selected text object takes the size of sizes[1..count] nearest to its
   own when that is above 0. Returns how many did; -1 when count is below 1. */
TR10_API int32_t SETDOHIGHLIGHTEDTEXTBOXESTOCLOSESTFONTSIZE(const int32_t* sizes, int32_t count);

/* The text index of the first selected text box when every selected text box
   shows the same text of the drawing layer's texts (texts are compared, and
   an index of 0 or less shows the empty text); -1 when two differ, 0 when no
   text box is selected. */
TR10_API int32_t GETHIGHLIGHTEDTEXTBOXESTEXTARRAYINDEX(int32_t objectTable, int32_t count);

/* Gives every selected text box the text, in the drawing layer's texts: a
   text blank after trimming removes the box's text (every text box with a
   higher index has it lowered by one) and leaves boxes without text alone; another text
   overwrites the box's entry, or is appended for a box without one and its
   index stored in the box. Returns how many boxes changed. */
TR10_API int32_t SETHIGHLIGHTEDTEXTBOXESTEXT(int32_t objectTable, int32_t count, const char* text);
