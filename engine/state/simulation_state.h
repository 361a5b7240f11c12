// The simulation's settings as data: the power switch and the sound-effect
// settings. Every value is 0 when the engine is loaded.
#pragma once

#include "tr10/sound_effects.h"

#include <cstdint>

namespace tr10::state {

struct SimulationState {
    int32_t powerSwitch = 0;  // PowerSwitchState
    SoundEffectsInfo soundEffects{};
};

} // namespace tr10::state
