// The rows of the assignment window: the cells of the diagram whose class is
// on one tab's class list, each with its three columns and the option its
// child would get, and the row of the child's current relation.
#pragma once

#include "app/simulation/assignment_relations.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace simulation {

// The suffixes of a motor's two rows.
inline constexpr char kNormalRunTail[] = " [Normal Run] ";
inline constexpr char kOverloadedTail[] = " [Overloaded] ";

struct AssignmentRow {
    CellPosition cell{};
    int32_t parentClass = 0;
    // The mode a child assigned through this row gets (0 or 1).
    int32_t option = 0;
    // One of the two rows of a motor.
    bool motor = false;
    // The cell's assignment pointer, and for the group kinds its group.
    int32_t pointer = 0;
    int32_t group = 0;
    // The columns before they are fitted: "* " follows the type when the row
    // is the child's current parent or group, and the description's tail (a
    // motor's mode) stays whole when the description is cut to the column. A
    // motor's second row has no type and no position.
    QString type;
    bool current = false;
    QString description;
    QString descriptionTail;
    QString position;
};

// True when the class, written with at least two digits, is one of the
// comma-separated tokens of the list ("07,61").
bool ClassListHolds(const QString& classList, int32_t symbolClass);

// Every cell but the child's within the used rungs and columns (rung by
// rung, column by column, side 0 before 1) whose symbol's class is on the list.
std::vector<AssignmentRow> ListAssignmentRows(const AssignmentChild& child, const QString& classList);

// The row of the child's current relation: its parent (for a motor the row
// of the assignment's mode), or for a common point a member of its group;
// -1 when none.
int32_t CurrentRelationRow(const std::vector<AssignmentRow>& rows, const AssignmentChild& child,
                           const ChildRelation& relation);

} // namespace simulation
