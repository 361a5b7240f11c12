// Groups of the drawing layer: the group container that bounds a selection
// of several objects, selecting a group's members, and what the selection
// holds by group.
#pragma once

#include "tr10/stored_records.h"

#include <cstdint>
#include <span>

namespace tr10::model {

// Removes the group container (status 4) nearest the end of the drawing
// layer with its grid reference; nothing when there is none.
void deleteGroupContainer();

// Appends a group container over every object of status 2, recomputed for
// the pane, and anchors it; nothing when no object has status 2.
void createGroupContainer(int32_t pane);

// Gives every member of the group among the objects (element 0 unused) the
// status and returns how many members there are; 0 for a group of 0 or less.
int32_t setGroupStatus(std::span<DrawingObjectShort> objects, int32_t group, int16_t status);

// Gives every member of the group status 2 (or 0 for the reset) and
// returns how many members there are; 0 for a group of 0 or less.
int32_t highlightGroupedObjects(int32_t group);
void resetHighlightGroupedObjects(int32_t group);

// Whether some object carries the group number.
bool isObjectGroup(int32_t group);

// Object n when it is the first (or last) in table order of its group, 0
// when another member comes before (after) it, -1 when it is ungrouped or
// does not exist.
int32_t objectEndOfGroup(int32_t n, bool last);

// The distinct groups above 0 among the selected objects, negated when a
// selected object is ungrouped.
int32_t totalGroupsHighlighted();

// The group container's index when the selection is one group, the index of
// the object of status 1 when it holds no group; else (or when that object
// is absent) 0.
int32_t highlightedObjectNumber();

// Lock to grid (option bit 1) set or cleared on every member, auto size
// (bit 2) cleared.
void setGroupLockToGrid(int32_t group, bool lock);

// Every object carrying the old number gets the new one.
void changeObjectGroupNumber(int32_t oldGroup, int32_t newGroup);

} // namespace tr10::model
