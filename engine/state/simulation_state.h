// The simulation's settings as data. Every value is 0 when the engine is
// loaded.
#pragma once

#include "tr10/sound_effects.h"

#include <cstdint>

namespace tr10::state {

struct SimulationState {
    SoundEffectsInfo soundEffects{};
};

} // namespace tr10::state
