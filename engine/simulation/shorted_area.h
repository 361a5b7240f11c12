// Isolating the short that tripped the main breaker, for viewing.
#pragma once

namespace tr10::sim {

// Rebuilds the test array from the arrays of the tripped run so that it
// shows the short alone: the shorted terminals flood their own bits (joined
// through the common points; no transformer, no other source), then every
// branch that leaves a grid point of rung lines 1 to the one above the
// bottom used rung and reaches none of its set's shorted terminals loses the
// bit. Bit 0 is left as the flood left it: clear.
void highlightShortedArea();

} // namespace tr10::sim
