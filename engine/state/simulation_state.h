// The simulation's settings as data: the power switch, the log and the
// sound-effect settings. Every value is 0 when the engine is loaded.
#pragma once

#include "tr10/records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tr10::state {

struct SimulationLog {
    int32_t listWindow = 0;   // registered window ids
    int32_t labelWindow = 0;
    int32_t maximumLines = 0;
    int32_t enabled = 0;
    float startTime = 0.0f;     // time of day the log clock was started
    float lastLineTime = 0.0f;  // time of day of the last line, or of the start
};

// One device of a circuit-run array; fields after the class belong to the
// family's test (start time, count or flag; last shown delay; fired flag or
// previous power; running or sound state).
struct CircuitRunEntry {
    int16_t rung = 0;
    int16_t side = 0;
    int16_t column = 0;
    int16_t symbolClass = 0;
    float startTime = 0.0f;
    float lastShown = 0.0f;
    int16_t familyFlag = 0;
    int16_t runningFlag = 0;
};
static_assert(sizeof(CircuitRunEntry) == 20, "CircuitRunEntry is 20 bytes");

// The fifteen device lists of the step, by family number 1..15 (index 0
// unused); each holds entries 0..n with 1..n used.
constexpr int32_t kCircuitRunFamilies = 15;
using CircuitRunArray = std::vector<CircuitRunEntry>;

struct CircuitRuns {
    std::array<CircuitRunArray, kCircuitRunFamilies + 1> arrays{};
    int32_t writePosition = 0;  // shared by every fill of an array
};

struct SimulationState {
    int32_t powerSwitch = 0;  // PowerSwitchState
    int32_t testAllLatch = 0;  // set once the step may run; never cleared
    CircuitRuns circuitRuns;
    SimulationLog log;
    SoundEffectsInfo soundEffects{};
    // Parents whose contacts a step's opening sweep moved, repainted with the
    // closing sweep's; empty while no step's sweeps are between them.
    std::vector<int32_t> openedParents;
};

SimulationState& simulation();

} // namespace tr10::state
