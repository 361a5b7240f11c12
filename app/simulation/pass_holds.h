// What outlasts one pass of the run loop: a press held down (a momentary
// push-button head or a push-to-test lamp). The passes keep it, so a hold
// ends with them.
#pragma once

#include "app/simulation/cell_operations.h"
#include "tr10.h"

#include <cstdint>
#include <optional>

namespace simulation {

// A press held until the first pass with no mouse button down.
struct HeldPress {
    OperatedCell cell;
    // A push-to-test lamp, else a push-button head.
    bool pushToTest = false;
};

struct PassHolds {
    std::optional<HeldPress> press;
};

// The holds of the current passes (made with them).
PassHolds& CurrentPassHolds();

} // namespace simulation
