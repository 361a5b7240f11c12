// How far the printed part of the diagram reaches: the last rung and column
// of the shown layers, the drawing objects' lowest and rightmost points
// counted by the cells under them.
#pragma once

#include <cstdint>

namespace output {

struct LastRungAndColumn {
    int32_t rung = 0;
    int32_t column = 0;
};

// 0 for either when the shown layers hold nothing to print.
LastRungAndColumn FindLastRungAndColumn();

} // namespace output
