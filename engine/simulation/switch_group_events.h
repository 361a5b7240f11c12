// A switch group operated by the operator through one of its members while
// the power is on.
#pragma once

#include <cstdint>

namespace tr10::sim {

// The pressed member's group activated when the member is at rest (NC
// members open, a step, NO members close, a step), else de-activated (NO
// members first): 2 when a member moved, else 0. A short found after the
// closing members ends it at once with `shorted` -1.
int32_t switchGroupPressed(int32_t rung, int32_t side, int32_t column, int32_t& shorted);

} // namespace tr10::sim
