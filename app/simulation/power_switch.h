// The main power switch as the program sets it: the engine's state, its
// picture and colour, and the power command it offers.
#pragma once

#include <cstdint>

namespace simulation {

// Stores the state (0 off, 1 on, 2 tripped, 3 disabled) in the engine, shows
// it and enables the power command unless the switch is disabled.
void SetPowerSwitch(int32_t state);

} // namespace simulation
