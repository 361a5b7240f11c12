/* Drawing-layer upkeep that the diagram file's writer and reader run, and
   the program before it copies objects; the texts of the text boxes, deleting
   the selected objects and the picture slots of bitmap objects.

   Set 0 is the drawing layer's objects and texts, set 1 the multi-cell
   symbols'. A text box (kind 10) names its text by values[kValueText], 0 or
   less for none. Where whole tables cross by reference, an object table is
   named by an engine table id of GETDRAWINGOBJECTARRAYPTR (these functions
   take no count, so an array the program lent does nothing) and a text table
   by a DrawingTextTableId. Any other set or id does nothing and returns 0. */
#pragma once

#include "tr10/api.h"
#include "tr10/constants.h"

/* Removes every drawing-layer object of kind 0 with its grid reference; the
   later objects and references move down together. */
TR10_API void REMOVEINVALIDDRAWINGOBJECTS(void);

/* Set 0 (drawing layer) or 1 (multi-cell symbols): removes the text of every
   text box whose text is blank, or exactly CR, LF, CR LF or one NUL
   character, renumbering the set's text indexes. Returns how many; any other
   set does nothing and returns 0. */
TR10_API int32_t REMOVEINVALIDDRAWINGTEXTPROCEDURE(int32_t set);
TR10_API int32_t REMOVEINVALIDDRAWINGTEXT(int32_t objectTable, int32_t textTable);

/* Stores the text, as given, as entry index, or appends it as a new last
   entry when index is 0. Returns the entry used, or 0 (nothing stored) for a
   text that is blank after trimming spaces or an index outside 0..upper bound. */
TR10_API int32_t EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(int32_t set, const char* text, int32_t index);
TR10_API int32_t EDITELEMENTINDRAWINGTEXTSTRINGARRAY(int32_t textTable, const char* text, int32_t index);

/* Removes entry index, the later entries moving down; no text box is
   renumbered. Returns index, or 0 for an index outside 1..upper bound. */
TR10_API int32_t DELETEELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(int32_t set, int32_t index);
TR10_API int32_t DELETEELEMENTINDRAWINGTEXTSTRINGARRAY(int32_t textTable, int32_t index);

/* Removes the text of text box n: its index becomes 0 and every text box with
   a higher index has it lowered by one. Nothing for an object that is no text
   box or has no text. */
TR10_API void DELETEDRAWINGTEXTINARRAYPROCEDURE(int32_t set, int32_t n);
TR10_API void DELETEDRAWINGTEXTINARRAY(int32_t objectTable, int32_t textTable, int32_t n);

/* Deletes every selected drawing-layer object (status 1 or 2) with its grid
   reference, a text box after its text as above; the later objects and
   references move down. The group container (status 4) stays. */
TR10_API void DELETEHIGHLIGHTEDDRAWOBJECTS(void);

/* Bitmap object n (kind 13) of the engine table shows no slot afterwards.
   When no other bitmap object of the table still shows its former slot, the
   slot's bitmap is released and, for slots 1 to 9, its temporary file
   bitmap_<slot>.tmp is deleted from the engine's temporary folder. */
TR10_API void DELETEBITMAPOBJECTPTR(int32_t objectTable, int32_t n);
/* Bitmap object n of the drawing layer shows no slot afterwards; slot and
   file stay. */
TR10_API void DELETEBITMAPOBJECTPTRPROCEDURE(int32_t n);

/* Sets the corner points of every drawing-layer object from its grid
   reference in the geometry of pane 0, 1 or 2 (100 %); a box is kept at
   least one pixel wide and high. Any other pane does nothing. */
TR10_API void SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(int32_t pane);

/* Anchors drawing-layer object n (every object) to the grid from its corner
   points in the geometry of pane 0, 1 or 2 (100 %): point 1 to the nearest
   cell part, point 2 to its own nearest cell part when the object's option
   bit 2 is set, else to point 1's cell. Anchoring every object anchors the
   members of a group together, to the cell part nearest to the top-left
   corner of the group's bounding box. Any other pane or object does nothing. */
TR10_API void SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(int32_t pane, int32_t n);
TR10_API void SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(int32_t pane);

/* Every bitmap object (kind 13) of the drawing layer, or of the legend, that
   shows the slot is given the new slot. Returns how many were. */
TR10_API int32_t SETALLBITMAPOBJECTSWITHPTRVALUETOVALUE(int32_t slot, int32_t newSlot);
TR10_API int32_t SETALLLEGENDBITMAPOBJECTSWITHPTRVALUETOVALUE(int32_t slot, int32_t newSlot);
