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

/* An action targets a cell by rung, side and column; actions in use are
   slots 1..action count. The three below look at buttons 0..19. */

/* Every action in use that targets the old cell gets the new one. */
TR10_API void UPDATEPANELBUTTONASSIGNMENTS(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                           int32_t newSide, int32_t newColumn);
/* Removes every action in use that targets the cell; later actions move down
   and the freed last slot gets class type 0. */
TR10_API void DELETEPANELBUTTONASSIGNMENTS(int32_t rung, int32_t side, int32_t column);
/* How many actions in use target the cell. */
TR10_API int32_t ISASSIGNEDTOPANELBUTTON(int32_t rung, int32_t side, int32_t column);

/* Empties every button of the table with an action whose cell no longer
   holds a symbol of the class type the action recorded: no actions, every
   slot cleared and "*" in front of its label. */
TR10_API void RESETINVALIDPANELBUTTONS(void);
