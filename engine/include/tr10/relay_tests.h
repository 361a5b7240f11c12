/* The relay and timer families of the simulation step. Each test gives
   every device of its family one turn against the present power flow:
   it writes the device's run-time status (the contacts move afterwards in
   TESTALL's contact sweeps), its frame, its remaining-delay box, log lines
   and, for the 2-wire standard and alternating relays, sounds. Each
   returns 0 when nothing happened, 1 when a device changed state and 2
   when devices are still timing. */
#pragma once

#include "tr10/api.h"

TR10_API int32_t TEST2WIRESTANDARDRELAYS(void);
TR10_API int32_t TEST2WIREINTERVALRELAYS(void);
TR10_API int32_t TEST2WIRERECYCLERELAYS(void);
TR10_API int32_t TEST2WIRELATCHINGRELAYS(void);
TR10_API int32_t TEST2WIREALTERNATINGRELAYS(void);
TR10_API int32_t TEST3WIRELATCHINGRELAYS(void);
TR10_API int32_t TEST3WIREALTERNATINGRELAYS(void);
TR10_API int32_t TEST4WIRESTANDARDRELAYS(void);
TR10_API int32_t TEST4WIREONESHOTRELAYS(void);
