// The phase monitors of the simulation step: their contacts energise while
// all three phases of a three-phase supply are present, after an optional
// on-delay, and drop on a phase loss or a loss of power, after an optional
// off-delay; one class latches a phase loss until its reset link is broken.
#pragma once

#include <cstdint>

namespace tr10::sim {

// 1 when a monitor changed state, else 2 when one is timing, else 0.
int32_t testPhaseMonitors();

} // namespace tr10::sim
