// Assignments: parents (coils, timers, control heads, loads) and the
// children they operate, one run of children per parent, with the lookups
// the assignment dialog, the block move and the simulation ask.
#pragma once

#include "engine/model/grid_services.h"
#include "tr10/records.h"

#include <cstdint>
#include <optional>

namespace tr10::model {

// The child table never grows past this index by adding children.
constexpr int32_t kMostChildren = 32675;

enum AssignmentResult : int32_t { kAssignmentAdded = 0, kAssignmentsFull = -1 };

// A new parent (after the last) at the parent cell with its first child.
// Refused, changing nothing, when the child table is at its limit or the
// parent table cannot take another record.
AssignmentResult createFirstAssignment(int32_t rung, int32_t side, int32_t column, const LadAssignment& child);

// Another child of the parent created last.
AssignmentResult appendAssignment(const LadAssignment& child);

// Orders the parent's children by rung, then column, then side 0 before 1;
// nothing for a parent below 1 or without a range.
void sortAssignments(int32_t parent);

// The child record at the cell, searched parent by parent; 0 when none is.
int32_t childAt(int32_t rung, int32_t side, int32_t column);

// The first cell, rung by rung, column by column, side 0 before 1, whose
// assignment pointer is |pointer|: a common point (class 6) when the class
// given is 6, else any other cell. Nothing for pointer 0.
std::optional<GridCell> parentPositionFromPointer(int32_t pointer, int32_t symbolClass);

// The number of children of the parent at the cell; 0 when the cell is no parent.
int32_t totalAssignments(int32_t rung, int32_t side, int32_t column);

// Whether a parent in the highlighted block (common points aside) has a
// child whose cell is not highlighted.
bool isChildNotHighlighted(const HighlightArea& area);

// The child at the old cell is moved to the new one; nothing when none is there.
void updateChildPosition(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung, int32_t newSide,
                         int32_t newColumn);

} // namespace tr10::model
