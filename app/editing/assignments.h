// The relations between cells as the grid keeps them: a parent's range of
// assigned children, switch groups and common-point groups. Each operation
// keeps every cell's pointer into the engine's tables consistent.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <vector>

namespace editing {

// Makes a new range for the parent at the end of the tables from the
// records; nothing for none. A full table stops it with its message; the
// records added before stay.
void CreateAssignments(int32_t rung, int32_t side, int32_t column, const std::vector<LadAssignment>& records);

// Appends the cell to the common-point group (its assignment pointer becomes
// the group). 0, or -1 after the message when the table is full.
int32_t AddCommonPointMember(int32_t rung, int32_t side, int32_t column, int32_t group);

// Appends the cell to the switch group (its switch-group pointer). 0, or -1
// after the message when the table is full.
int32_t AddSwitchGroupMember(int32_t rung, int32_t side, int32_t column, int32_t symbolClass, int32_t group);

// Takes the child out of its parent's range: the parent's other children
// form a new range at the end, in their old order. The child loses its
// delay properties and its defective mark.
void RemoveFromAssignment(int32_t rung, int32_t side, int32_t column);

// Removes the parent's range from the tables and gives its records; the
// children and the parent point nowhere, higher ranges move down by one.
std::vector<LadAssignment> DetachAssignmentGroup(int32_t rung, int32_t side, int32_t column);

}  // namespace editing
