// Small queries that sit among the engine-wide settings: the mouse buttons
// and the Escape key, the bounding box of drawing objects, and the search for
// a 32-bit value in a table.
#pragma once

#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// 1, 2 or 3 for the first of the left, right and middle buttons that is down
// or was pressed since it was last asked about, 0 when none. Only the buttons
// up to the one found are asked, so the others keep their pending presses.
int32_t pressedMouseButton();

bool escapeKeyDown();

struct Bounds {
    int32_t minX;
    int32_t minY;
    int32_t maxX;
    int32_t maxY;
};

// Where a box starts before the first object widens it.
constexpr Bounds kUnwidenedBounds{32676, 32676, 0, 0};

// Widens the box to take in the object's first point and, for every kind but
// a point, its second point.
void widenByObject(const DrawingObjectShort& object, Bounds& box);

// The position 1..n of the first of entries 1..n equal to the key, 0 when none is.
int32_t findLongInArray(const std::vector<int32_t>& values, int32_t key);

} // namespace tr10::model
