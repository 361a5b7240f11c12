// The log lines the power switch writes through ADDLINETOLOG: its events and
// the arguments that say no component and now.
#pragma once

#include <cstdint>

namespace simulation {

constexpr int32_t kNoComponent = -1;
constexpr float kNow = -1.0f;
constexpr int32_t kWithTimes = 1;
constexpr int32_t kWithoutTimes = 0;
constexpr int32_t kCircuitEnergizedEvent = 8;
constexpr int32_t kCircuitDeEnergizedEvent = 9;
constexpr int32_t kMainBreakerTrippedEvent = 10;

} // namespace simulation
