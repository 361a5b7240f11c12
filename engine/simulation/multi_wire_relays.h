// The turns of the relays with more than two terminals: 3-wire latching and
// alternating relays, and the 4-wire standard and one-shot relays with a
// trigger across words 1 and 3.
#pragma once

#include "engine/simulation/relay_turn.h"

#include <cstdint>

namespace tr10::sim {

// Option bits of the multi-wire relays.
namespace relay_option {
constexpr int16_t kLock1OrRetrigger = 1 << 0;  // 3-wire alternating: "Lock 1"; one-shot: fire again
constexpr int16_t kLock2 = 1 << 1;
constexpr int16_t kAlternateOnClosing = 1 << 2;  // clear: alternate when the trigger opens
constexpr int16_t kPosition2 = 1 << 3;
} // namespace relay_option

// Set coil on terminals 5 and 6, reset coil on terminals 1 and 6.
void testLatchingRelay3Wire(RelayTurn& turn);
// Coil on terminals 5 and 6; a powered trigger on terminals 1 and 6 moves
// it between position 1 and position 2 (all contacts activated).
void testAlternatingRelay3Wire(RelayTurn& turn);
// Coil on words 5 and 6; activated (after the first delay) while a dry
// contact across words 1 and 3 is closed, released after the second.
void testStandardRelay4Wire(RelayTurn& turn);
// Fires once per energisation when its trigger closes (a dry contact for
// class 22, a powered trigger for class 63): activated after the first
// delay for the second delay's time, whatever the trigger does meanwhile.
void testOneShotRelay(RelayTurn& turn);

} // namespace tr10::sim
