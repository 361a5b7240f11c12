// The selection of a drawing-object table, kept in the objects' status:
// finding objects by status and the locked state of the selection.
#pragma once

#include "tr10/stored_records.h"

#include <cstdint>
#include <span>

namespace tr10::model {

// Objects 1..n of the run (element 0 unused): the first whose status has a
// bit of the mask, from start inclusive forwards or backwards; a start below
// 1 begins at the first or last object. From a start object of group g > 0
// the members of g are skipped; from the group container nothing is found.
// 0 when none, and for a start past the end.
int32_t findObjectWithStatus(std::span<const DrawingObjectShort> objects, int32_t start, int32_t mask, bool backwards);

// Bit 0 of the first drawing-layer object of status 1 or 2, or -1 when none
// is selected.
int32_t highlightedObjectsLocked();

} // namespace tr10::model
