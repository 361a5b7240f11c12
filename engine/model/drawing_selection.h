// The selection of a drawing-object table, kept in the objects' status:
// finding objects by status, the locked state of the selection, and the
// selection a click on the drawing layer makes.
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

// The same scan without the group rule, skipping the excluded indexes.
int32_t findObjectWithStatusExclude(std::span<const DrawingObjectShort> objects, int32_t start, int32_t mask,
                                    std::span<const int32_t> excluded, bool backwards);

// Status 0 for every object of status 1, 2 or 16 (element 0 unused); the
// group container keeps its status.
void resetResizeFlags(std::span<DrawingObjectShort> objects);

// How many objects after element 0 have status 1 or 2.
int32_t countSelected(std::span<const DrawingObjectShort> objects);

// A click on drawing-layer object |hit| (a negative hit lies inside its
// fill), the mouse button (1 left), whether it toggles, and the locked state
// of the selection before the click.
struct DrawingClick {
    int32_t hit;
    bool toggle;
    int32_t button;
    int32_t lockedValue;
};

// Updates the selection for the click. Afterwards nothing is selected, or
// one object has status 1, or several have status 2 and a group container
// (built for the pane) lies last. -1 when a toggled click left nothing
// selected, else 0. A hit outside the table changes nothing.
int32_t clickDrawingObject(int32_t pane, const DrawingClick& click);

// Bit 0 of the first drawing-layer object of status 1 or 2, or -1 when none
// is selected.
int32_t highlightedObjectsLocked();

} // namespace tr10::model
