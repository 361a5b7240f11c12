/* The counter and phase-monitor families of the simulation step, which
   TESTALL runs in its places 13 to 15. */
#pragma once

#include "tr10/api.h"

/* Standard counters (class 55) and up/down counters (class 56): count the
   rises of power on their count inputs while their reset input enables them,
   show the count, and operate their contacts at the preset (property 1; a
   counter whose preset is 0 is not tested). 1 when a counter was reset,
   tripped or un-tripped, else 0. */
TR10_API int32_t TESTSTANDARDCOUNTERS(void);
TR10_API int32_t TESTUPDOWNCOUNTERS(void);
/* Phase monitors (class type 21): energise their contacts while all three
   phases of a three-phase supply are present, with the on-delay of property
   1 and the off-delay of property 2. 1 when a monitor changed state, else 2
   when one is timing, else 0. */
TR10_API int32_t TESTPHASEMONITORS(void);
