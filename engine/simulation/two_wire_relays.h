// The turns of the 2-wire relays and timers, whose coil is words 5 and 6:
// standard, interval, recycling, latching and alternating relays.
#pragma once

#include "engine/simulation/relay_turn.h"

namespace tr10::sim {

// Instantaneous contacts follow the coil; delayed ones follow after the
// first delay (switching on) or the second (switching off).
void testStandardRelay2Wire(RelayTurn& turn);
// After the first delay all contacts activate for the interval, then
// release and stay released until the coil loses power.
void testIntervalRelay(RelayTurn& turn);
// The delayed contacts cycle ON for the first delay's magnitude and OFF for
// the second, starting ON when the first delay is negative.
void testRecycleRelay(RelayTurn& turn);
// Latches on energising (after the first delay) and keeps its frame and
// contacts when the coil loses power, until a reset asked for while off.
void testLatchingRelay2Wire(RelayTurn& turn);
// Activates its key-0 and key-1 contacts on alternate energisations.
void testAlternatingRelay2Wire(RelayTurn& turn);

} // namespace tr10::sim
