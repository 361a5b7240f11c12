// The operator's control heads while the power is on: push-button heads
// pushed and let go, multi-position heads turned. Each moves its contacts so that paths open before
// others close, with a whole simulation step between, and ends at once when
// closing shorted the circuit (`shorted` -1; what moved stays moved).
#pragma once

#include <cstdint>

namespace tr10::sim {

// Direction 1 the previous position, 2 the next; always 0.
int32_t multiPositionHeadPositionChanged(int32_t direction, int32_t rung, int32_t side, int32_t column,
                                         int32_t& shorted);

// What a push reports: a momentary head, a head that stays pushed
// (Maintained, or any fault code), or such a head pushed already (nothing done).
enum PushResult : int32_t { kMomentaryHead = 0, kStaysPushed = 1, kAlreadyPushed = 2 };
int32_t pushButtonHeadPressed(int32_t rung, int32_t side, int32_t column, int32_t& shorted);
// Always 0.
int32_t pushButtonHeadReleased(int32_t rung, int32_t side, int32_t column, int32_t& shorted);

} // namespace tr10::sim
