// What outlasts one pass of the run loop: a press held down (a momentary
// push-button head or a push-to-test lamp) and the panel-button run that
// waits on it or repeats under the right button. The passes keep it, so a
// hold ends with them.
#pragma once

#include "app/simulation/cell_operations.h"
#include "tr10.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace simulation {

// A press held until the first pass with no mouse button down.
struct HeldPress {
    OperatedCell cell;
    // A push-to-test lamp, else a push-button head.
    bool pushToTest = false;
};

// A run of the actions of a panel button or an action link.
struct PanelButtonRun {
    PanelButtonStructure record{};
    // The slot the run goes on with.
    int32_t nextSlot = 1;
    // The switch groups pressed in this turn of the run: each once.
    std::vector<int32_t> pressedGroups;
    // A push-button action is held: the run goes on after its release.
    bool waitsOnPress = false;
    // A panel button's run: it clears the busy flags when it ends.
    bool fromPanelButton = false;
    // It runs again on each pass while the right button is down.
    bool repeats = false;
    // Follows every whole run of the actions (an action link marks its targets).
    std::function<void()> afterEachRun;
    // Its slots are running: a pass that comes meanwhile (under the trip's
    // message box) leaves the run to end itself.
    bool turning = false;
};

struct PassHolds {
    std::optional<HeldPress> press;
    std::optional<PanelButtonRun> run;
};

// The holds of the current passes (made with them).
PassHolds& CurrentPassHolds();

} // namespace simulation
