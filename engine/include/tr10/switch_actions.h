/* Moving switches: all switches of a switch group together, and the
   reaction switches of a load or motor after their own delays, with the
   load switch sweeps of the simulation step. */
#pragma once

#include "tr10/api.h"

/* Every switch of the group: its frame set (1 activated, 0 de-activated)
   whatever it was, repainted, and its unit of the flow map (while the power
   is on) opened or closed, or the paths of a two-contact switch switched.
   Members that are no switch, faulty, or NO-only switches for the NC
   actions (NC-only for the NO actions) are skipped. -1 when a member moved,
   which also sets bit 1 (value 2) of *moved; else 0. */
TR10_API int32_t ACTIVATEALLNCSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved);
TR10_API int32_t ACTIVATEALLNOSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved);
TR10_API int32_t DEACTIVATEALLNCSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved);
TR10_API int32_t DEACTIVATEALLNOSWITCHESINSWITCHGROUP(int32_t group, int32_t* moved);
