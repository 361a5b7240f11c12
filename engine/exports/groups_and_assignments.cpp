// Exports: common-point groups, switch groups and assignments.

#include "tr10/groups_and_assignments.h"

#include "engine/model/assignments.h"
#include "engine/model/relation_groups.h"

#include <optional>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace groups_and_assignments_exports {

using namespace tr10::model;

// These exports give common-point groups and switch groups one shared implementation: the same
// model functions serve both, and the GroupKind argument decides which set is touched. Only the
// totals, and the search for an assigned switch-group member, have functions of their own.
// Assignments form the second half, linking child cells to a parent. Cells are named by rung, side
// and column in that order, and records passed by pointer are checked for null before they are
// dereferenced.
TR10_API int32_t GETCOMMONPOINTGROUPTOTAL(int32_t group) { return commonPointGroupTotal(group); }
TR10_API int32_t GETCOMMONPOINTINDEXNUMBER(int32_t rung, int32_t side, int32_t column) {
    return groupMemberAt(GroupKind::CommonPoints, rung, side, column);
}
TR10_API int32_t GETCOMMONPOINTGROUPFIRSTINDEX(int32_t group) {
    return firstMemberOfGroup(GroupKind::CommonPoints, group);
}
TR10_API int32_t GETCOMMONPOINTNEXTGROUPNUMBER(void) { return nextGroupNumber(GroupKind::CommonPoints); }
TR10_API void SORTCOMMONPOINTS(void) { sortGroups(GroupKind::CommonPoints); }
TR10_API void DELETECOMMONPOINTGROUPMEMBER(int32_t rung, int32_t side, int32_t column) {
    deleteGroupMember(GroupKind::CommonPoints, rung, side, column);
}
// The old position comes first and the new one second, each as rung, side, column. All six are
// plain integers, so the compiler will not notice a swapped pair.
TR10_API void UPDATECOMMONPOINTPOSITION(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                        int32_t newSide, int32_t newColumn) {
    updateGroupMemberPosition(GroupKind::CommonPoints, oldRung, oldSide, oldColumn, newRung, newSide, newColumn);
}

// From here on the calls mirror the common-point ones with GroupKind::SwitchGroups; a wrong kind
// would still compile but would work on the other set.
TR10_API int32_t GETSWITCHGROUPINDEXNUMBER(int32_t rung, int32_t side, int32_t column) {
    return groupMemberAt(GroupKind::SwitchGroups, rung, side, column);
}
TR10_API int32_t GETSWITCHGROUPFIRSTINDEX(int32_t group) { return firstMemberOfGroup(GroupKind::SwitchGroups, group); }
TR10_API int32_t GETSWITCHGROUPTOTAL(int32_t group) { return switchGroupTotal(group); }
TR10_API int32_t GETSWITCHGROUPNEXTGROUPNUMBER(void) { return nextGroupNumber(GroupKind::SwitchGroups); }
TR10_API void SORTSWITCHGROUP(void) { sortGroups(GroupKind::SwitchGroups); }
TR10_API void DELETESWITCHGROUPMEMBER(int32_t rung, int32_t side, int32_t column) {
    deleteGroupMember(GroupKind::SwitchGroups, rung, side, column);
}
// The model's result is passed on as it is, not reduced to 0 or 1 as the name might suggest.
TR10_API int32_t ISANYMEMBEROFSWITCHGROUPASSIGNED(int32_t group) { return firstAssignedSwitchGroupMember(group); }
TR10_API void UPDATESWITCHGROUPPOSITION(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                        int32_t newSide, int32_t newColumn) {
    updateGroupMemberPosition(GroupKind::SwitchGroups, oldRung, oldSide, oldColumn, newRung, newSide, newColumn);
}

// A null child never reaches the model and is reported with kAssignmentsFull, so callers have one
// failure code to test for a record that was not added.
TR10_API int32_t CREATEFIRSTASSIGNMENT(int32_t rung, int32_t side, int32_t column, const LadAssignment* child) {
    return child ? createFirstAssignment(rung, side, column, *child) : kAssignmentsFull;
}
TR10_API int32_t APPENDASSIGNMENT(const LadAssignment* child) {
    return child ? appendAssignment(*child) : kAssignmentsFull;
}
TR10_API void SORTASSIGNMENTS(int32_t parent) { sortAssignments(parent); }
TR10_API int32_t GETASSIGNMENTINDEXFROMCHILDPOSITION(int32_t rung, int32_t side, int32_t column) {
    return childAt(rung, side, column);
}
// The position array needs room for three integers. A parent at rung 4, side 1, column 7 gives 4,
// 1, 7 and returns 1; if there is no parent or no array, the result is 0 and nothing is written.
TR10_API int32_t GETPARENTPOSITIONFROMPTR(int32_t pointer, int32_t symbolClass, int32_t* position) {
    const std::optional<GridCell> parent = parentPositionFromPointer(pointer, symbolClass);
    if (!parent || position == nullptr) return 0;
    position[0] = parent->rung;
    position[1] = parent->side;
    position[2] = parent->column;
    return 1;
}
TR10_API int32_t GETTOTALASSIGNMENTS(int32_t rung, int32_t side, int32_t column) {
    return totalAssignments(rung, side, column);
}
// A null area gives 0, the same answer as when the model finds no such child.
TR10_API int32_t ISCHILDNOTHIGHLIGHTED(const HighlightArea* area) {
    return area && isChildNotHighlighted(*area) ? 1 : 0;
}
TR10_API void UPDATECHILDASSIGNMENTPOSITION(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                            int32_t newSide, int32_t newColumn) {
    updateChildPosition(oldRung, oldSide, oldColumn, newRung, newSide, newColumn);
}

} // namespace groups_and_assignments_exports
