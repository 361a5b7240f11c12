// Holding a window's message for a span on the engine's clock without
// handling window events, as the sound windows hold an error.
#pragma once

namespace simulation {

// Returns once the seconds have passed on the engine's clock (TIMERDLL,
// ELAPSED); no window event is handled meanwhile, so nothing can be clicked.
void HoldWithoutEvents(float seconds);

} // namespace simulation
