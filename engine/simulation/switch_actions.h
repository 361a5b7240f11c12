// Moving switches: every switch of a switch group together, and the
// reaction switches of a load or motor after their own delays.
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
int32_t activateAllNcSwitchesInSwitchGroup(int32_t group, int32_t& moved);
int32_t activateAllNoSwitchesInSwitchGroup(int32_t group, int32_t& moved);
int32_t deactivateAllNcSwitchesInSwitchGroup(int32_t group, int32_t& moved);
int32_t deactivateAllNoSwitchesInSwitchGroup(int32_t group, int32_t& moved);

} // namespace tr10::sim
