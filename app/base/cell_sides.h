// The two sides of a cell place in the diagram's grid: the cells on a rung
// and the cells between two rungs.
#pragma once

#include <cstdint>

namespace shell {

inline constexpr int32_t kColumnSide = 0;  // between rungs: the vertical cells
inline constexpr int32_t kRungSide = 1;    // on a rung: the horizontal cells

} // namespace shell
