// Moving switches: every switch of a switch group together, and the
// reaction switches of a load or motor after their own delays, swept for the loads.
#pragma once

#include "engine/simulation/contact_actions.h"

#include <cstdint>

namespace tr10::sim {

// Every switch of group g: its frame set (1 for an activation, 0 for a
// de-activation) whatever it was, repainted, and its unit switched, or the
// paths of a two-contact switch. Members that are no switch, faulty, or of
// the class the move excludes (NO-only for NC moves, NC-only for NO moves)
// are skipped. -1 when a member moved, which also sets bit 1 (value 2) of
// `moved`, else 0.
int32_t moveSwitchGroup(int32_t group, int32_t& moved, ContactMove move);

// The children of the load or motor at the cell with that key whose delay
// has run out at `now` (time of day) since the parent's start stamp
// (property 1 for key 0, property 2 for key 1): switches with no group are
// set as above and their remaining-delay box erased, a switch in a group
// moves its whole group. An activation's delay is the child's property 1 and
// a start stamp of -1 never acts; a de-activation's is the child's property
// 2, negative never releasing. A switch still waiting in its starting frame
// shows its remaining delay (colour 2 for an activation, 12 for a
// de-activation) and keeps it as its last shown value. Bit 0 (1): a switch
// still waits; bit 1 (2): a switch moved.
int32_t moveReactionSwitches(int32_t rung, int32_t side, int32_t column, int32_t key, float now, ContactMove move);

// The load switch sweeps over the loads' circuit-run array, moving their
// key-0 reaction switches and their LoadState on: a load switched on acts
// its NC switches in the opening sweep and its NO switches in the closing
// sweep, reaching 6 in a step in which neither side still waits; switching
// off releases the NO side first. The power flow is recomputed after an
// entry while something has moved. 1 when a switch moved, else 0; the
// closing sweep then also reports a short (the shorted set, else 0).
int32_t openSwitches(float now);
int32_t closeSwitches(float now, int32_t& shorted);

} // namespace tr10::sim
