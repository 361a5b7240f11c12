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
