/* Moving the contacts assigned to a parent (coil, timer, push-button head,
   counter, multi-position head) and carrying out the pending bits of a
   family of the step.

   A parent cell is given as rung, side, column; key 0 names its
   instantaneous contacts, key 1 its delayed ones. Circuit-run arrays cross
   by their family number (see circuit_runs.h). NC and NO contacts step
   their frame and, while the power is on, open or close their unit of the
   flow map; contacts with several paths switch their paths. Faulty children
   and children of the other key are skipped. */
#pragma once

#include "tr10/api.h"

/* 1 when a child changed, else 0 (also for a cell that is no parent). */
TR10_API int32_t ACTIVATENCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key);
TR10_API int32_t ACTIVATENOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key);
TR10_API int32_t DEACTIVATENCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key);
TR10_API int32_t DEACTIVATENOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t key);

/* The children of the multi-position head at the cell, whatever their key:
   NC (ACTIVATEMPNC, DEACTIVATEMPNC) or NO contacts whose position bit n
   (0..39; bit n of the child's five position-bit bytes) is set for the
   activations and clear for the de-activations step their frame as above.
   1 when a child moved, else 0 (also for n outside 0..39). */
TR10_API int32_t ACTIVATEMPNCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit);
TR10_API int32_t ACTIVATEMPNOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit);
TR10_API int32_t DEACTIVATEMPNCAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit);
TR10_API int32_t DEACTIVATEMPNOAUXCONTACTS(int32_t rung, int32_t side, int32_t column, int32_t positionBit);

/* The opening work of every device of the array (NC activation, else NO
   de-activation, per key), then with CLOSECONTACTS the closing work (NO
   activation, else NC de-activation); each pending bit is cleared as it is
   carried out and the power flow recomputed after a change. shorted
   receives 0, or the shorted supply set when any device moved a contact.
   Both return 0. */
TR10_API int32_t OPENCONTACTS(int32_t array);
TR10_API int32_t CLOSECONTACTS(int32_t array, int32_t* shorted);
