// The main power switch: its state, and the breaker's sounds as it changes.
#pragma once

#include <cstdint>

namespace tr10::sim {

int32_t powerSwitchState();

// Stores any value; with sound effects on, a change between two states
// other than disabled plays the sounds of switching on, tripping or
// switching off. Off and disabled end the running look and its counts and
// remaining times.
void setPowerSwitch(int32_t newState);

} // namespace tr10::sim
