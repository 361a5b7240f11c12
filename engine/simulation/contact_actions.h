// Moving the contacts assigned to a parent by key or by position, and the
// sweeps that carry out the pending bits of a family's devices.
#pragma once

#include "tr10/stored_records.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace tr10::sim {

// The four ways a contact or switch is moved. Activating an NC contact and
// de-activating an NO one open it; the other two close it.
enum class ContactMove { ActivateNc, ActivateNo, DeactivateNc, DeactivateNo };

constexpr bool activates(ContactMove move) {
    return move == ContactMove::ActivateNc || move == ContactMove::ActivateNo;
}
constexpr bool movesNc(ContactMove move) {
    return move == ContactMove::ActivateNc || move == ContactMove::DeactivateNc;
}
constexpr bool closes(ContactMove move) { return activates(move) != movesNc(move); }

// The records first..last of a range that lie within the table (from 1);
// none without a range.
template <class Record>
std::span<Record> recordsInRange(std::vector<Record>& table, const RangePair* range) {
    if (!range) return {};
    const int32_t first = std::max<int32_t>(range->first, 1);
    const int32_t last = std::min<int32_t>(range->last, static_cast<int32_t>(table.size()) - 1);
    if (last < first) return {};
    return std::span<Record>(table).subspan(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
}

// The children of parent p; none for p below 1 or without a range.
std::span<LadAssignmentShort> childrenOf(int32_t parent);

// Writes the child's symbol unit of the flow map (closed or open), or runs
// the path pass of the move (state 1 for an activation, the closing pass
// for a closing move) on a multi-wire child. Only while the power is on:
// the flow map exists only then.
void switchContactUnit(int32_t rung, int32_t side, int32_t column, ContactMove move);
void switchContactPaths(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column, ContactMove move);

// The move's contacts among the children of the parent at the cell with that
// key (0 instantaneous, 1 delayed), by their recorded class: NC (23) contacts
// for an NC move and NO (24) contacts for an NO move step their frame,
// skipped when it cannot move; contacts with several paths run their passes.
// Faulty children are skipped. 1 when a child changed, else 0 (also for a
// cell that is no parent).
int32_t moveAuxContacts(int32_t rung, int32_t side, int32_t column, int32_t key, ContactMove move);

// The move's contacts among the children of the multi-position head at the
// cell, whatever their key: NC (23) or NO (24) contacts whose position bit n
// (0..39) is set for an activation, clear for a de-activation, step their
// frame as above. 1 when a child moved, else 0 (also for n outside 0..39).
int32_t moveMpContacts(int32_t rung, int32_t side, int32_t column, int32_t positionBit, ContactMove move);

// The contact sweeps over a family's circuit-run array: every device's
// pending opening bits (NC activation, else NO de-activation, per key), then
// in the closing sweep its closing bits, each cleared as it is carried out;
// the power flow is recomputed after an entry while something has moved.
// The closing sweep reports a short (the shorted set, else 0) when any
// entry moved a contact. Both return 0.
int32_t openContacts(int32_t family);
int32_t closeContacts(int32_t family, int32_t& shorted);

// The same two sweeps as the step runs them, one right after the other: the
// opening sweep leaves the recomputation and repaint to the closing sweep,
// which does it once for both (also when it moved nothing itself).
int32_t openContactsInStep(int32_t family);
int32_t closeContactsInStep(int32_t family, int32_t& shorted);

} // namespace tr10::sim
