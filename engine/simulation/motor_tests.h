// The motors of the simulation step: whether each motor runs from the power
// at its terminals, its faults, its events turned into pending work for its
// reaction switches, the seven-sound scheme its channel plays, and the
// sweeps that move the reaction switches.
#pragma once

#include <cstdint>

namespace tr10::sim {

// The sounds of a motor's channel.
namespace motor_sound {
constexpr int16_t kNone = 0;
constexpr int16_t kStarting = 1;
constexpr int16_t kRunning = 2;
constexpr int16_t kStopping = 3;
constexpr int16_t kStartingOverloaded = 4;
constexpr int16_t kRunningOverloaded = 5;
constexpr int16_t kStoppingOverloaded = 6;
constexpr int16_t kStalled = 7;
} // namespace motor_sound

// 1 when a motor started or stopped, else 2 when a motor still has pending
// reaction-switch work, else 0.
int32_t testMotors();

// The switch sweeps after a motor test: every motor's reaction switches of
// both keys opened (NC activation, NO release), then closed (NO activation,
// NC release), each after its own delay counted from the motor's stamp for
// its key. 1 when a switch moved, else 0; `shorted` is the number of the
// shorted supply when a switch moved in the closing sweep, else 0.
int32_t openMotorSwitches();
int32_t closeMotorSwitches(int32_t& shorted);

} // namespace tr10::sim
