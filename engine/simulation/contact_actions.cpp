// Moving a parent's assigned contacts and carrying out the pending bits of a
// family's devices, recomputing the power flow after each change.

#include "engine/simulation/contact_actions.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/multi_wire_paths.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/power_switch.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/relation_tables.h"
#include "engine/state/simulation_state.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <array>
#include <optional>
#include <vector>

namespace tr10::sim {
namespace {

// A child's five position-bit bytes.
constexpr int32_t kChildPositionBits = 40;

LadIndexCellShort* cellAt(int32_t rung, int32_t side, int32_t column) {
    return state::ladderIndex().cell(rung, side, column);
}

// Steps an NC or NO contact's frame the way of the move; false when it
// stands at the end already.
bool stepContactFrame(int32_t rung, int32_t side, int32_t column, ContactMove move) {
    const bool moved =
        activates(move) ? symbolNextFrame(rung, side, column) : symbolPreviousFrame(rung, side, column);
    if (!moved) return false;
    updateSymbolByLocation(rung, side, column);
    switchContactUnit(rung, side, column, move);
    return true;
}

// A contact with several paths: its opening moves always run their pass;
// its closing moves only from the frame they leave (0 for an activation).
bool moveSeveralPathsContact(LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column,
                             ContactMove move) {
    if (closes(move)) {
        const uint8_t from = activates(move) ? 0 : 1;
        if (cell.frame != from) return false;
        cell.frame = static_cast<uint8_t>(1 - from);
        updateSymbolByLocation(rung, side, column);
    }
    switchContactPaths(cell, rung, side, column, move);
    return true;
}

// The class of the plain contacts a move steps.
int32_t contactClassOf(ContactMove move) { return movesNc(move) ? kNcContactClass : kNoContactClass; }

bool moveAuxContact(const LadAssignmentShort& child, int32_t key, ContactMove move) {
    LadIndexCellShort* cell = cellAt(child.rung, child.side, child.column);
    if (!cell || cell->faultCode != kDefectNone || child.key != key) return false;
    if (child.symbolClass == contactClassOf(move)) return stepContactFrame(child.rung, child.side, child.column, move);
    if (child.symbolClass == kSeveralPathsContactClass) {
        return moveSeveralPathsContact(*cell, child.rung, child.side, child.column, move);
    }
    return false;
}

// 1 when `moveChild` moved any child of the parent at the cell, else 0.
template <class MoveChild>
int32_t moveChildren(int32_t rung, int32_t side, int32_t column, MoveChild moveChild) {
    const LadIndexCellShort* parent = cellAt(rung, side, column);
    if (!parent || parent->assignmentPointer <= 0) return 0;
    bool moved = false;
    for (const LadAssignmentShort& child : childrenOf(parent->assignmentPointer)) moved |= moveChild(child);
    return moved ? 1 : 0;
}

bool hasPositionBit(const LadAssignmentShort& child, int32_t n) {
    return ((child.positionBits[n / 8] >> (n % 8)) & 1) != 0;
}

bool moveMpContact(const LadAssignmentShort& child, int32_t positionBit, ContactMove move) {
    const LadIndexCellShort* cell = cellAt(child.rung, child.side, child.column);
    if (!cell || cell->faultCode != kDefectNone || child.symbolClass != contactClassOf(move)) return false;
    if (hasPositionBit(child, positionBit) != activates(move)) return false;
    return stepContactFrame(child.rung, child.side, child.column, move);
}

// Two pending moves of one key in one sweep: only the first that is pending
// is carried out.
struct PendingMove {
    int32_t bit;
    ContactMove move;
};
struct PendingPair {
    PendingMove first;
    PendingMove second;
};
// The instantaneous pair (key 0), then the delayed pair (key 1).
using SweepMoves = std::array<PendingPair, 2>;

constexpr SweepMoves kOpeningMoves = {{
    {{coil::kActivateNc, ContactMove::ActivateNc}, {coil::kDeactivateNo, ContactMove::DeactivateNo}},
    {{coil::kActivateNcDelayed, ContactMove::ActivateNc}, {coil::kDeactivateNoDelayed, ContactMove::DeactivateNo}},
}};
constexpr SweepMoves kClosingMoves = {{
    {{coil::kActivateNo, ContactMove::ActivateNo}, {coil::kDeactivateNc, ContactMove::DeactivateNc}},
    {{coil::kActivateNoDelayed, ContactMove::ActivateNo}, {coil::kDeactivateNcDelayed, ContactMove::DeactivateNc}},
}};

// Carries out and clears the first pending move of the pair; nullopt when
// neither is pending.
std::optional<int32_t> carryOutPending(const state::CircuitRunEntry& entry, LadIndexCellShort& cell,
                                       const PendingPair& pair, int32_t key) {
    for (const PendingMove& pending : {pair.first, pair.second}) {
        if ((cell.runTimeStatus & pending.bit) == 0) continue;
        cell.runTimeStatus &= ~pending.bit;
        return moveAuxContacts(entry.rung, entry.side, entry.column, key, pending.move);
    }
    return std::nullopt;
}

// One sweep; true when any entry moved a contact. The change indicator is
// replaced by an entry's instantaneous result, increased by its delayed one
// and carried unchanged over entries with nothing pending; the parent of
// every entry it leaves non-zero is added to the parents to repaint.
bool sweepContacts(int32_t family, const SweepMoves& moves, std::vector<int32_t>& parentsToRepaint) {
    state::CircuitRunArray* array = circuitRunArray(family);
    if (!array) return false;
    int32_t indicator = 0;
    const size_t before = parentsToRepaint.size();
    for (int32_t index = 1; index <= circuitRunCount(family); ++index) {
        const state::CircuitRunEntry entry = (*array)[static_cast<size_t>(index)];
        LadIndexCellShort* cell = cellAt(entry.rung, entry.side, entry.column);
        if (!cell) continue;
        if (const std::optional<int32_t> result = carryOutPending(entry, *cell, moves[0], 0)) indicator = *result;
        if (const std::optional<int32_t> result = carryOutPending(entry, *cell, moves[1], 1)) indicator += *result;
        if (indicator != 0) parentsToRepaint.push_back(cell->assignmentPointer);
    }
    return parentsToRepaint.size() != before;
}

// Nothing in a sweep reads the power flow, so it is recomputed once after
// the last entry: the flow and the picture are those of a recomputation
// after every such entry. Then the children of the parents are repainted,
// each parent's once: the indicator carried over entries names most parents
// many times, and a child's spots painted again in the same flow are the
// same pixels (the spots of different cells lie apart).
void repaintAfterSweeps(const std::vector<int32_t>& parents) {
    repaintMajorPowerFlow();
    // A parent outside the table has no children to repaint.
    std::vector<bool> repainted(state::relations().assignmentPtrs.size(), false);
    for (const int32_t parent : parents) {
        if (parent < 1 || static_cast<size_t>(parent) >= repainted.size() || repainted[static_cast<size_t>(parent)]) {
            continue;
        }
        repainted[static_cast<size_t>(parent)] = true;
        repaintAuxiliaryContactPowerFlow(parent);
    }
}

// A sweep on its own, repainted when it moved a contact.
bool sweepAndRepaint(int32_t family, const SweepMoves& moves) {
    std::vector<int32_t> parents;
    if (!sweepContacts(family, moves, parents)) return false;
    repaintAfterSweeps(parents);
    return true;
}

} // namespace

std::span<LadAssignmentShort> childrenOf(int32_t parent) {
    state::RelationTables& relations = state::relations();
    if (parent < 1) return {};
    return recordsInRange(relations.assignments, state::recordAt(relations.assignmentPtrs, parent));
}

void switchContactUnit(int32_t rung, int32_t side, int32_t column, ContactMove move) {
    if (powerSwitchState() != kPowerOn) return;
    if (const std::optional<state::MapUnit> unit = mapUnitOfPart(kMapCentre, rung, side, column)) {
        flowMaps().flowMap.set(*unit, closes(move) ? 1 : 0);
    }
}

void switchContactPaths(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column,
                        ContactMove move) {
    if (powerSwitchState() != kPowerOn) return;
    const MultiWireCell paths = multiWireCellOf(cell.mapValue, cell.rotation, cell.faultCode, cell.frame,
                                                cell.symbolPointer);
    switchMultiWire(paths, rung, side, column, activates(move) ? 1 : 0, closes(move) ? 1 : 0);
}

int32_t moveAuxContacts(int32_t rung, int32_t side, int32_t column, int32_t key, ContactMove move) {
    return moveChildren(rung, side, column,
                        [&](const LadAssignmentShort& child) { return moveAuxContact(child, key, move); });
}

int32_t moveMpContacts(int32_t rung, int32_t side, int32_t column, int32_t positionBit, ContactMove move) {
    if (positionBit < 0 || positionBit >= kChildPositionBits) return 0;
    return moveChildren(rung, side, column,
                        [&](const LadAssignmentShort& child) { return moveMpContact(child, positionBit, move); });
}

int32_t openContacts(int32_t family) {
    sweepAndRepaint(family, kOpeningMoves);
    return 0;
}

int32_t closeContacts(int32_t family, int32_t& shorted) {
    shorted = 0;
    if (sweepAndRepaint(family, kClosingMoves)) shorted = firstShortedSet();
    return 0;
}

int32_t openContactsInStep(int32_t family) {
    std::vector<int32_t>& opened = state::simulation().openedParents;
    opened.clear();
    sweepContacts(family, kOpeningMoves, opened);
    return 0;
}

// The closing sweep reads no power flow either, and the flow is recomputed
// from the sources as a whole, so one recomputation after both sweeps gives
// the flow of one after each. Its repaint draws every line and test spot
// whose power differs from the last repaint; the closing sweep's symbols,
// drawn before it rather than after the opening sweep's repaint, hold
// nothing that repaint drew but the test spots of its parents' children,
// which are repainted after it as before.
int32_t closeContactsInStep(int32_t family, int32_t& shorted) {
    std::vector<int32_t>& parents = state::simulation().openedParents;
    shorted = 0;
    const bool closed = sweepContacts(family, kClosingMoves, parents);
    if (!parents.empty()) repaintAfterSweeps(parents);
    parents.clear();
    if (closed) shorted = firstShortedSet();
    return 0;
}

} // namespace tr10::sim
