// Holding the program still for a span on the engine's clock, so that a red
// error status stays in sight while nothing else can happen.
#pragma once

namespace simulation {

// Returns once the seconds have passed on the engine's clock (TIMERDLL,
// ELAPSED). No window events are handled meanwhile: the caller repaints its
// status before, and clicks made during the hold reach the window after it.
void HoldWithoutEvents(float seconds);

} // namespace simulation
