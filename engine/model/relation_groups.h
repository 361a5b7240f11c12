// Common-point groups and switch groups: the members of one group in one
// run, the runs in ascending group order, the group numbers (held in the
// members' cells) dense from 1, and the lookups on members.
#pragma once

#include <cstdint>

namespace tr10::model {

// A common-point member's group number is its cell's assignment pointer, a
// switch-group member's its cell's second assignment pointer.
enum class GroupKind { CommonPoints, SwitchGroups };

// The member (from 1) recorded at the cell; 0 when none is.
int32_t groupMemberAt(GroupKind kind, int32_t rung, int32_t side, int32_t column);

// The lowest member whose cell carries the group number; 0 when none does.
int32_t firstMemberOfGroup(GroupKind kind, int32_t group);

// The number of members whose cells carry the group number.
int32_t commonPointGroupTotal(int32_t group);

// The size of the group's run in the range table; 0 when either end of the
// run is not above 0 or the group has no range.
int32_t switchGroupTotal(int32_t group);

// The smallest number 1, 2, ... that no member's cell carries.
int32_t nextGroupNumber(GroupKind kind);

// Orders the members by the number their cells carry (stable), rebuilds the
// range table with one run per group and renumbers the groups 1..n in their
// old order. Switch groups then lead each group with its first member, after
// the first, whose cell is assigned (a parent or a child).
void sortGroups(GroupKind kind);

// Removes the member at the cell from its group; a group left with one member
// is dissolved.
void deleteGroupMember(GroupKind kind, int32_t rung, int32_t side, int32_t column);

// The member at the old cell is moved to the new one; nothing when none is there.
void updateGroupMemberPosition(GroupKind kind, int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                               int32_t newSide, int32_t newColumn);

// The first member of the switch group's run whose cell's assignment pointer
// is not 0; 0 when none is.
int32_t firstAssignedSwitchGroupMember(int32_t group);

} // namespace tr10::model
