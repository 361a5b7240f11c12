// The main breaker: a short circuit found by a simulation step, by the check
// at power-on or by an operated symbol trips it, and the user may then view
// the shorted area until the power is reset.
#pragma once

#include <cstdint>

namespace simulation {

// The trip: state 2 with its log line, switch, indicator, caption and status
// text, then the question whether to isolate the shorted area (Yes marks it,
// No takes every power colour away) and a redraw.
void TripMainBreaker();
// One simulation step; a short found trips the breaker.
void TestCircuit();
// Trips the breaker and gives 1 when a power source is shorted, else 0.
int32_t CheckShortCircuit();

} // namespace simulation
