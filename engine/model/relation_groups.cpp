// Keeping the common-point and switch-group tables in group order, and
// finding members by cell and by group.

#include "engine/model/relation_groups.h"

#include "engine/model/stored_field.h"
#include "engine/state/ladder_index.h"
#include "engine/state/relation_tables.h"
#include "engine/state/table_access.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace tr10::model {
namespace {

// Keeps the members of each group next to each other and finds them by cell or by group number.
// The number is not in the member record: it is read through the cell the record's rung, side and
// column name, so moving a record never loses its number. This struct bundles the member table,
// the range table and that cell field, which lets one set of templates serve both kinds. Deleting
// and sorting run through the same steps: order the members, rebuild the ranges, renumber. Ranges
// are current only after such a sort, and element 0 of the tables is unused.
template <class Member>
struct GroupTables {
    std::vector<Member>& members;
    std::vector<RangePair>& ranges;
    StoredField number;  // the cell field that holds the member's group number
};

// Runs the work on the tables of the kind.
template <class Work>
auto withTables(GroupKind kind, Work work) {
    // The work is a generic callable instantiated for both member types, and both calls must
    // return the same type because the return type is deduced.
    state::RelationTables& relations = state::relations();
    if (kind == GroupKind::CommonPoints) {
        return work(GroupTables<CommonPointShort>{relations.commonPoints, relations.commonPointPtrs,
                                                  TR10_STORED_FIELD(LadIndexCellShort, assignmentPointer)});
    }
    return work(GroupTables<LadSwitchGroup>{relations.switchGroups, relations.switchGroupPtrs,
                                            TR10_STORED_FIELD(LadIndexCellShort, secondAssignmentPointer)});
}

template <class Member>
LadIndexCellShort* memberCell(const Member& member) {
    return state::ladderIndex().cell(member.rung, member.side, member.column);
}

// A member whose cell cannot be found reads as 0, the same as an ungrouped one, and so sorts to
// the front with those.
template <class Member>
int32_t groupOf(const GroupTables<Member>& tables, size_t n) {
    const LadIndexCellShort* cell = memberCell(tables.members[n]);
    return cell ? readStoredField(cell, tables.number) : 0;
}

template <class Member>
void setGroupOf(const GroupTables<Member>& tables, size_t n, int32_t group) {
    if (LadIndexCellShort* cell = memberCell(tables.members[n])) writeStoredField(cell, tables.number, group);
}

// Searches from 1, so 0 is free to mean not found; if two records name the same cell, the lower
// one wins.
template <class Member>
int32_t memberAt(const GroupTables<Member>& tables, int32_t rung, int32_t side, int32_t column) {
    for (size_t n = 1; n < tables.members.size(); ++n) {
        const Member& member = tables.members[n];
        if (member.rung == rung && member.side == side && member.column == column) return static_cast<int32_t>(n);
    }
    return 0;
}

// Works from the cells and not the ranges, so it also holds between a removal and the next sort.
// Asking for group 0 finds the first ungrouped member.
template <class Member>
int32_t firstCarrying(const GroupTables<Member>& tables, int32_t group) {
    for (size_t n = 1; n < tables.members.size(); ++n) {
        if (groupOf(tables, n) == group) return static_cast<int32_t>(n);
    }
    return 0;
}

// Stable: neighbours swap only when the first carries the greater number.
template <class Member>
void bubbleSortByGroup(const GroupTables<Member>& tables) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t n = 1; n + 1 < tables.members.size(); ++n) {
            // The comparison must stay strict: swapping equal numbers would break the stable order
            // and keep the outer loop running forever.
            if (groupOf(tables, n) > groupOf(tables, n + 1)) {
                std::swap(tables.members[n], tables.members[n + 1]);
                swapped = true;
            }
        }
    }
}

// One range per run of equal numbers; members carrying 0 lead and belong to none.
template <class Member>
void buildRanges(const GroupTables<Member>& tables) {
    // Expects members already in ascending group order; a number that came back later in the table
    // would open a second range.
    state::sizeTable(tables.ranges, 0, false);
    int32_t previous = 0;
    for (size_t n = 1; n < tables.members.size(); ++n) {
        const int32_t group = groupOf(tables, n);
        if (group == previous) continue;
        // The end of a run is known only when the next one starts, so a new range is pushed with
        // its end equal to its start and corrected here.
        if (tables.ranges.size() > 1) tables.ranges.back().last = static_cast<int16_t>(n - 1);
        tables.ranges.push_back({static_cast<int16_t>(n), static_cast<int16_t>(n)});
        previous = group;
    }
    // No later run closes the last one, so it ends at the last member. Members carrying 0, 0, 3,
    // 3, 7 give the ranges 3..4 and 5..5.
    if (tables.ranges.size() > 1) tables.ranges.back().last = static_cast<int16_t>(tables.members.size() - 1);
}

// Writes each range's index into its members' cells, so groups 3 and 7 become 1 and 2. It goes by
// the ranges alone, so a number just written cannot be mistaken for an old one.
template <class Member>
void renumberGroups(const GroupTables<Member>& tables) {
    for (size_t group = 1; group < tables.ranges.size(); ++group) {
        const RangePair& range = tables.ranges[group];
        for (int32_t n = range.first; n <= range.last; ++n) setGroupOf(tables, static_cast<size_t>(n), int32_t(group));
    }
}

// A switch group is led by its first assigned member after the first.
void leadSwitchGroupsWithAssignedMember(const GroupTables<LadSwitchGroup>& tables) {
    for (size_t group = 1; group < tables.ranges.size(); ++group) {
        const RangePair& range = tables.ranges[group];
        for (int32_t n = range.first + 1; n <= range.last; ++n) {
            const LadIndexCellShort* cell = memberCell(tables.members[static_cast<size_t>(n)]);
            if (cell == nullptr || cell->assignmentPointer == 0) continue;
            // Swapping inside the run leaves the range and the group numbers valid. In a run 4..6
            // where only 6 is assigned, members 4 and 6 change places and 5 stays.
            std::swap(tables.members[static_cast<size_t>(range.first)], tables.members[static_cast<size_t>(n)]);
            break;
        }
    }
}

template <class Member>
void sortTables(const GroupTables<Member>& tables) {
    // Emptied before the early return so that a table without members keeps no ranges from before.
    state::sizeTable(tables.ranges, 0, false);
    if (tables.members.size() <= 1) return;
    bubbleSortByGroup(tables);
    buildRanges(tables);
    renumberGroups(tables);
    if constexpr (std::is_same_v<Member, LadSwitchGroup>) leadSwitchGroupsWithAssignedMember(tables);
}

template <class Member>
void removeMember(const GroupTables<Member>& tables, int32_t n) {
    if (n < 1 || static_cast<size_t>(n) >= tables.members.size()) return;
    // The number must be cleared before the erase, since afterwards index n names another member.
    // Ranges are stale from here until the next sort.
    setGroupOf(tables, static_cast<size_t>(n), 0);
    tables.members.erase(tables.members.begin() + n);
}

// Common points are counted from the cells, switch groups from the range table, so for switch
// groups the tables must have been sorted first.
int32_t groupTotal(GroupKind kind, int32_t group) {
    return kind == GroupKind::CommonPoints ? commonPointGroupTotal(group) : switchGroupTotal(group);
}

} // namespace

int32_t groupMemberAt(GroupKind kind, int32_t rung, int32_t side, int32_t column) {
    return withTables(kind, [&](const auto& tables) { return memberAt(tables, rung, side, column); });
}

int32_t firstMemberOfGroup(GroupKind kind, int32_t group) {
    return withTables(kind, [group](const auto& tables) { return firstCarrying(tables, group); });
}

int32_t commonPointGroupTotal(int32_t group) {
    return withTables(GroupKind::CommonPoints, [group](const auto& tables) {
        int32_t total = 0;
        for (size_t n = 1; n < tables.members.size(); ++n) total += groupOf(tables, n) == group ? 1 : 0;
        return total;
    });
}

int32_t switchGroupTotal(int32_t group) {
    const RangePair* range = state::recordAt(state::relations().switchGroupPtrs, group);
    if (range == nullptr || range->first <= 0 || range->last <= 0) return 0;
    return range->last - range->first + 1;
}

// Ends after at most one more number than there are members, since each member carries one.
// Numbers 1, 2 and 4 in use give 3.
int32_t nextGroupNumber(GroupKind kind) {
    return withTables(kind, [](const auto& tables) {
        int32_t group = 1;
        while (firstCarrying(tables, group) != 0) ++group;
        return group;
    });
}

// Members may move and groups may get new numbers, so indexes and group numbers obtained earlier
// must be looked up again.
void sortGroups(GroupKind kind) {
    withTables(kind, [](const auto& tables) { sortTables(tables); });
}

void deleteGroupMember(GroupKind kind, int32_t rung, int32_t side, int32_t column) {
    withTables(kind, [&](const auto& tables) {
        const int32_t member = memberAt(tables, rung, side, column);
        if (member == 0) return;
        // Read before the removal, which sets the cell's number to 0.
        const int32_t group = groupOf(tables, static_cast<size_t>(member));
        removeMember(tables, member);
        sortTables(tables);
        // The old number still names the group after the sort because numbers were dense before
        // and the group kept a member. Deleting from a pair in group 2 leaves a total of 1, so the
        // other member goes too and group 3 becomes 2 in the second sort.
        if (groupTotal(kind, group) != 1) return;
        removeMember(tables, firstCarrying(tables, group));
        sortTables(tables);
    });
}

void updateGroupMemberPosition(GroupKind kind, int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                               int32_t newSide, int32_t newColumn) {
    withTables(kind, [&](const auto& tables) {
        const int32_t member = memberAt(tables, oldRung, oldSide, oldColumn);
        if (member == 0) return;
        auto& record = tables.members[static_cast<size_t>(member)];
        // Only the record's coordinates change. The group number stays in the old cell, so the new
        // cell has to carry it before the next sort, or the member is sorted by whatever the new
        // cell holds.
        record.rung = static_cast<decltype(record.rung)>(newRung);
        record.side = static_cast<decltype(record.side)>(newSide);
        record.column = static_cast<decltype(record.column)>(newColumn);
    });
}

int32_t firstAssignedSwitchGroupMember(int32_t group) {
    const state::RelationTables& relations = state::relations();
    const RangePair* range = state::recordAt(relations.switchGroupPtrs, group);
    if (range == nullptr) return 0;
    for (int32_t n = range->first; n <= range->last; ++n) {
        const LadSwitchGroup* member = state::recordAt(relations.switchGroups, n);
        // Index 0 is the unused element and must not be taken for a member.
        if (member == nullptr || n < 1) continue;
        const LadIndexCellShort* cell = memberCell(*member);
        if (cell && cell->assignmentPointer != 0) return n;
    }
    return 0;
}

} // namespace tr10::model
