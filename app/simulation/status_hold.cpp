// The hold on the engine's clock.

#include "app/simulation/status_hold.h"

#include "tr10.h"

namespace simulation {

void HoldWithoutEvents(float seconds) {
    const float start = TIMERDLL(nullptr);
    while (ELAPSED(start, seconds, nullptr) == 0) {
    }
}

} // namespace simulation
