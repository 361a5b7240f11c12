// The simulation's clock: the time of day in seconds in single precision,
// time passed across midnight, and splitting seconds into their parts.
#pragma once

#include <cstdint>

namespace tr10::sim {

constexpr float kSecondsPerDay = 86400.0f;

// The time of day from the platform clock: 0 up to just below 86,400.
float timeOfDay();

// The seconds from `since` to `now`; a `since` later than `now` lies on the
// day before, so a day is added.
float secondsBetween(float since, float now);

// What is left of `duration` seconds begun at `start`, at time `now`.
float remainingTime(float now, float start, float duration);

struct SplitTime {
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t hundredths = 0;  // rounded half to even: .995 and more give 100
};

// Each part truncated toward zero, in single precision.
SplitTime splitSeconds(float seconds);

} // namespace tr10::sim
