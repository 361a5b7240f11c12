// The simulation's settings as data: the power switch, the log and the
// sound-effect settings. Every value is 0 when the engine is loaded.
#pragma once

#include "tr10/sound_effects.h"

#include <cstdint>

namespace tr10::state {

struct SimulationLog {
    int32_t listWindow = 0;   // registered window ids
    int32_t labelWindow = 0;
    int32_t maximumLines = 0;
    int32_t enabled = 0;
    float startTime = 0.0f;     // time of day the log clock was started
    float lastLineTime = 0.0f;  // time of day of the last line, or of the start
};

struct SimulationState {
    int32_t powerSwitch = 0;  // PowerSwitchState
    SimulationLog log;
    SoundEffectsInfo soundEffects{};
};

} // namespace tr10::state
