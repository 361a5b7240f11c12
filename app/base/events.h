// Letting the window system run while the program waits: pending events once,
// or until a span has passed on the engine's clock. Tests replace the
// processing with a pass that also moves their manual clock.
#pragma once

#include <functional>

namespace shell {

// Processes the pending window events once, through the program's seam when one is set.
void ProcessPendingEvents();

// Processes events until the seconds have passed on the engine's clock
// (TIMERDLL, ELAPSED), counted from the call; at least one pass when they
// have not passed at once. Between events it sleeps, a few milliseconds at
// a time.
void WaitProcessingEvents(float seconds);
// The same, counted from a time the clock gave earlier, and ending as soon
// as `done` (when given) holds.
void WaitProcessingEventsSince(float start, float seconds, const std::function<bool()>& done = {});

} // namespace shell
