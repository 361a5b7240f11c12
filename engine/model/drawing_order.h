// The z-order of the drawing layer: later objects are drawn over earlier
// ones, and the selected objects move to the front or the back together.
#pragma once

#include "engine/model/drawing_objects.h"

#include <cstdint>

namespace tr10::model {

// Exchanges objects i and j of the table and, where the table has them,
// their grid references. False, changing nothing, when either is outside
// 1..upper bound.
bool swapObjects(ObjectTable table, int32_t i, int32_t j);
bool swapObjects(std::span<DrawingObjectShort> objects, int32_t i, int32_t j);

// Moves the selected drawing-layer objects (status 1 or 2) with their grid
// references just below the group container, or to the end of the table
// (toTop), or to its start, keeping their relative order. Objects being
// edited (status 16) are not moved.
void moveSelectedObjects(bool toTop);

} // namespace tr10::model
