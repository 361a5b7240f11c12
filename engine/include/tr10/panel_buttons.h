/* The panel buttons' action lists. Buttons 0..19 exist from the start, every
   field 0; a button crosses in its 320-byte long form, of whose 64-character
   label the engine keeps 60. A button number outside the table does nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Discards the table and creates buttons 0..upperBound (the program passes
   19) with no actions and labels of 60 blanks. Returns 1, or 0 (nothing
   changed) for a bound outside 0..32767. */
TR10_API int32_t SIZEPANELBUTTONASSIGNMENTARRAY(int32_t upperBound);

TR10_API void GETPANELBUTTONSTRUCTURE(int32_t n, PanelButtonStructure* record);
TR10_API void SETPANELBUTTONSTRUCTURE(int32_t n, const PanelButtonStructure* record);
