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

/* The children of the load or motor at the cell with that key whose delay
   has run out at `now` (time of day in seconds) since the parent's start
   stamp (property 1 for key 0, property 2 for key 1). An activation's delay
   is the child's property 1, and a start stamp of -1 never acts; a
   de-activation's is the child's property 2, a negative one never
   releasing. A switch without a group is set as above (switches with
   several contacts by their paths) and its remaining-delay box erased; a
   switch in a group moves its group. A switch still waiting in its
   starting frame shows the time left (colour 2 towards activation, 12
   towards de-activation) and keeps it as its assignment's last shown
   delay. Bit 0 (1): a switch still waits; bit 1 (2): a switch moved. */
TR10_API int32_t ACTIVATENCSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now);
TR10_API int32_t ACTIVATENOSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now);
TR10_API int32_t DEACTIVATENCSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now);
TR10_API int32_t DEACTIVATENOSWITCH(int32_t rung, int32_t side, int32_t column, int32_t key, float now);

/* The loads' switch sweeps, moving their key-0 reaction switches and their
   run-time status on: OPENSWITCHES acts the NC switches of loads switching
   on (status 7, then 11 once none waits) and releases the NO switches of
   loads switching off (1, then 5); CLOSESWITCHES acts the NO switches (11
   becomes 6, or 7 while one waits) and releases the NC switches (5 becomes
   0, or 1). The power flow is recomputed after a move. 1 when a switch
   moved, else 0; shorted receives 0, or the shorted supply set when a
   switch moved. */
TR10_API int32_t OPENSWITCHES(float now);
TR10_API int32_t CLOSESWITCHES(float now, int32_t* shorted);
