// The simulation clock over the platform's local time of day.

#include "engine/simulation/simulation_clock.h"

#include "platform/kernel/clock.h"

#include <cmath>
#include <limits>

namespace tr10::sim {
namespace {

// Truncates toward zero; a value beyond the 32-bit range is held at its end
// and a value that is not a number gives 0.
int32_t truncated(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float kAboveHighest = -kLowest;  // 2^31, the first float past the range
    if (value <= kLowest) return std::numeric_limits<int32_t>::min();
    if (value >= kAboveHighest) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

} // namespace

float timeOfDay() {
    const platform::kernel::LocalTimeOfDay now = platform::kernel::localTimeOfDay();
    const int32_t milliseconds = now.hour * 3'600'000 + now.minute * 60'000 + now.second * 1000 + now.millisecond;
    // One division of the whole milliseconds, rounded once to single precision.
    return static_cast<float>(milliseconds / 1000.0);
}

float secondsBetween(float since, float now) { return now >= since ? now - since : now + kSecondsPerDay - since; }

float remainingTime(float now, float start, float duration) { return duration - secondsBetween(start, now); }

SplitTime splitSeconds(float seconds) {
    SplitTime parts;
    float rest = seconds;
    parts.hours = truncated(rest / 3600.0f);
    rest -= 3600.0f * static_cast<float>(parts.hours);
    parts.minutes = truncated(rest / 60.0f);
    rest -= 60.0f * static_cast<float>(parts.minutes);
    parts.seconds = truncated(rest);
    // nearbyint rounds in the default mode, to nearest with ties to even.
    parts.hundredths = truncated(std::nearbyint((rest - static_cast<float>(parts.seconds)) * 100.0f));
    return parts;
}

} // namespace tr10::sim
