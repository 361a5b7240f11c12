// The power switch over the sound library's breaker and background channels.

#include "engine/simulation/power_switch.h"

#include "engine/render/status_overlays.h"
#include "engine/state/simulation_state.h"
#include "outside/sound/include/tr10se.h"
#include "tr10/constants.h"

namespace tr10::sim {
namespace {

// Keeps the power switch's state in the shared simulation state and accompanies its changes with
// sound. setPowerSwitch compares the stored state with the new one, lets playSwitchSounds choose
// the sounds, and only then stores the new value, which powerSwitchState reads back.
constexpr int32_t kBreakerChannel = 1;
constexpr int32_t kBackgroundChannel = 2;
enum BreakerSound : int32_t { kSwitchOnSound = 1, kTripSound = 2, kSwitchOffSound = 3 };
constexpr int32_t kBackgroundSound = 1;
constexpr int32_t kAllSounds = 2;

void playSwitchSounds(int32_t newState) {
    switch (newState) {
    case kPowerOn:
        STARTSOUND(kBreakerChannel, kSwitchOnSound, 0);
        STARTSOUND(kBackgroundChannel, kBackgroundSound, 0);
        break;
    case kPowerTripped:
        // The stop has to come first: it ends the background sound begun at switching on, and made
        // after the next line it would cut off the trip sound as well.
        STOPALLSOUNDS(kAllSounds);
        STARTSOUND(kBreakerChannel, kTripSound, 0);
        break;
    case kPowerOff:
        STOPALLSOUNDS(kAllSounds);
        STARTSOUND(kBreakerChannel, kSwitchOffSound, 0);
        break;
    default:
        break;
    }
}

} // namespace

int32_t powerSwitchState() { return state::simulation().powerSwitch; }

void setPowerSwitch(int32_t newState) {
    state::SimulationState& simulation = state::simulation();
    const int32_t current = simulation.powerSwitch;
    // Setting the state it already has starts no sound.
    if (simulation.soundEffects.enabled != 0 && newState != current && newState != kPowerDisabled &&
        current != kPowerDisabled) {
        playSwitchSounds(newState);
    }
    simulation.powerSwitch = newState;
    // The next run starts with no count or remaining time shown.
    if (newState != kPowerOn && newState != kPowerTripped) render::forgetRunningOverlays();
}

} // namespace tr10::sim
