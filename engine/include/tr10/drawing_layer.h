/* Drawing-layer upkeep that the diagram file's writer and reader run, and
   the program before it copies objects. */
#pragma once

#include "tr10/api.h"

/* Removes every drawing-layer object of kind 0 with its grid reference; the
   later objects and references move down together. */
TR10_API void REMOVEINVALIDDRAWINGOBJECTS(void);

/* Set 0 (drawing layer) or 1 (multi-cell symbols): removes the text of every
   text box whose text is blank, or exactly CR, LF, CR LF or one NUL
   character, renumbering the set's text indexes. Returns how many; any other
   set does nothing and returns 0. */
TR10_API int32_t REMOVEINVALIDDRAWINGTEXTPROCEDURE(int32_t set);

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
