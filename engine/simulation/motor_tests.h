// The motors of the simulation step: whether each motor runs from the power
// at its terminals, its faults, its events turned into pending work for its
// reaction switches, and the seven-sound scheme its channel plays.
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

} // namespace tr10::sim
