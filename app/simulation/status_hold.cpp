// The hold on the engine's clock without window events.

#include "app/simulation/status_hold.h"

#include "tr10.h"

#include <chrono>
#include <thread>

namespace simulation {

// Each pass sleeps a little, so the hold does not keep a processor busy.
void HoldWithoutEvents(float seconds) {
    constexpr std::chrono::milliseconds kPass{5};
    const float start = TIMERDLL(nullptr);
    while (ELAPSED(start, seconds, nullptr) == 0) std::this_thread::sleep_for(kPass);
}

} // namespace simulation
