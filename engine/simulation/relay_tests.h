// The relay and timer families of the simulation step (families 1 to 9):
// each test gives every device of its family one turn.
#pragma once

#include <cstdint>

namespace tr10::sim {

// The test of a relay or timer family by its number in the step: 0 nothing
// happened, 1 a device changed state, 2 still timing. 0 for any other family.
int32_t testRelayFamily(int32_t family);

} // namespace tr10::sim
