// The load and push-to-test indicator families of the simulation step: loads
// switched on and off by the power across their line ends, handing their
// reaction switches to the load switch sweeps, and indicators lit by one of
// two terminal pairs as their test button is held or not.
#pragma once

#include <cstdint>

namespace tr10::sim {

// Every load of the family's circuit-run array: 1 when one was switched on
// or off, else 2 when one still waits for its reaction switches (LoadState
// 7 or 1), else 0.
int32_t testLoads(int32_t family);

// Every push-to-test indicator of the family's array: 1 when one changed its
// frame, else 0.
int32_t testIndicatorsPushToTest(int32_t family);

} // namespace tr10::sim
