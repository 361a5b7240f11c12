// The standard and up/down counters of the simulation step: rising edges of
// power on their count inputs, the count shown beside them, and their
// contacts operated when the count reaches the preset.
#pragma once

#include <cstdint>

namespace tr10::sim {

// CoilStateBits of a counter besides the contact work.
namespace counter {
constexpr int32_t kCountSeen = 1 << 0;      // count (or count-up) input seen powered
constexpr int32_t kResetSeen = 1 << 11;     // reset input seen powered
constexpr int32_t kTripped = 1 << 13;
constexpr int32_t kCountDownSeen = 1 << 14; // up/down counters
} // namespace counter

// 1 when a counter of the family was reset, tripped or (up/down) un-tripped;
// counting alone gives 0, the count being shown at once.
int32_t testStandardCounters();
int32_t testUpDownCounters();

} // namespace tr10::sim
