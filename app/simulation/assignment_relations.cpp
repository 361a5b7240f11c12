// The child's relation and delays read from its cell and the relation tables.

#include "app/simulation/assignment_relations.h"

#include "app/simulation/cell_description.h"
#include "tr10.h"

#include <cstdlib>

namespace simulation {
namespace assignment_reading {

// Turns the child's cell and the engine's tables into a ChildRelation, then into the header, text
// and class the window shows. ReadChildRelation runs first, because ReadCurrentAssignment takes
// the parent from its result, while the group texts are read from the cell again.
// ReadReactionDelays and StoredDeactivationDelay are a pair that unpacks and packs the manual
// reset in the sign of one float, so a change to one needs the matching change to the other.
QString groupText(int32_t group) {
    return group != 0 ? QStringLiteral("Group %1").arg(std::abs(group)) : QStringLiteral("<No Assignment>");
}

std::optional<CellPosition> firstMemberOfSwitchGroup(int32_t group) {
    // Only a positive group number is looked up; 0 and negative numbers give no partner.
    const int32_t first = group > 0 ? GETSWITCHGROUPFIRSTINDEX(group) : 0;
    if (first <= 0) return std::nullopt;
    LadSwitchGroup member{};
    GETLADSWITCHGROUPSTRUCTURE(first, &member);
    return CellPosition{member.rung, member.side, member.column};
}

std::optional<CellPosition> parentFromPointer(int32_t pointer, int32_t symbolClass) {
    CellPosition parent{};
    if (GETPARENTPOSITIONFROMPTR(pointer, symbolClass, parent.data()) != 1) return std::nullopt;
    return parent;
}

int32_t classAt(const CellPosition& cell) {
    const int32_t symbol = GETLADINDEXSYMBOLPTR(cell[0], cell[1], cell[2]);
    return symbol > 0 ? GETLADSYMBOLCLASS(symbol) : 0;
}

} // namespace assignment_reading

ChildRelation ReadChildRelation(const AssignmentChild& child) {
    ChildRelation relation;
    if (child.isSwitchGrouping()) {
        // The early return leaves the assignment index, mode and delays at their zero defaults,
        // since a grouping has only a partner.
        const int32_t group = GETLADINDEXASSIGNMENT2PTR(child.rung, child.side, child.column);
        relation.parent = assignment_reading::firstMemberOfSwitchGroup(group);
        return relation;
    }
    LadIndexCell cell{};
    GETLADINDEX(child.rung, child.side, child.column, &cell);
    if (child.symbolClass != kCommonPointClass) {
        relation.assignmentIndex = GETASSIGNMENTINDEXFROMCHILDPOSITION(child.rung, child.side, child.column);
    }
    // Without an assignment the mode stays 0 and the table is not asked for entry 0.
    if (relation.assignmentIndex > 0) relation.mode = GETLADASSIGNMENTMODE(relation.assignmentIndex);
    relation.parent = assignment_reading::parentFromPointer(cell.assignmentPointer, child.symbolClass);
    relation.delays = ReadReactionDelays(cell.property1, cell.property2);
    return relation;
}

ReactionDelays ReadReactionDelays(float property1, float property2) {
    ReactionDelays delays{property1, property2, false};
    if (property2 < 0) {
        delays.manualReset = true;
        // Properties 2 and -5 read as 2 s before activation and 5 s before deactivation with
        // manual reset; -999999 reads as manual reset with 0 s.
        delays.deactivation = property2 == kManualResetNoDelay ? 0.0f : -property2;
    }
    return delays;
}

float StoredDeactivationDelay(const ReactionDelays& delays) {
    if (!delays.manualReset) return delays.deactivation;
    // Zero cannot carry a minus sign that the reader's "< 0" test would see, so it needs its own
    // marker value.
    return delays.deactivation == 0 ? kManualResetNoDelay : -delays.deactivation;
}

CurrentAssignment ReadCurrentAssignment(const AssignmentChild& child, const ChildRelation& relation) {
    using namespace assignment_reading;
    if (child.isCommonPoint()) {
        return {"Group", groupText(GETLADINDEXASSIGNMENTPTR(child.rung, child.side, child.column))};
    }
    if (child.isSwitchGrouping()) {
        return {"Group", groupText(GETLADINDEXASSIGNMENT2PTR(child.rung, child.side, child.column))};
    }
    if (!relation.parent) return {"Type", "<No Assignment>"};
    const CellPosition& parent = *relation.parent;
    const QString description = OneLineDescription(parent[0], parent[1], parent[2]);
    return {"Type", description.isEmpty() ? QStringLiteral("No Description") : description, classAt(parent)};
}

} // namespace simulation
