// Moving the switches of a switch group together, a load's or motor's
// reaction switches once their delays have run out, and the loads' sweeps.

#include "engine/simulation/switch_actions.h"

#include "engine/model/symbol_table.h"
#include "engine/render/status_overlays.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/ladder_index.h"
#include "engine/state/relation_tables.h"
#include "engine/state/simulation_state.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <optional>

namespace tr10::sim {
namespace {

// The bits of a reaction-switch result (bit 1 also of a switch-group
// caller's value): a switch still waits, a switch moved.
constexpr int32_t kSwitchWaiting = 1;
constexpr int32_t kSwitchMoved = 2;
constexpr float kNoStartStamp = -1.0f;

int32_t excludedSwitchClass(ContactMove move) { return movesNc(move) ? kNoOnlySwitchClass : kNcOnlySwitchClass; }

int32_t symbolClassAt(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    const LadSymbolShort* symbol = cell ? model::symbolInCell(state::symbols(), *cell) : nullptr;
    return symbol ? symbol->symbolClass : 0;
}

// Sets the switch's frame whatever it was, repaints it and switches its unit
// or its paths; false when the switch is skipped.
bool setSwitch(int32_t rung, int32_t side, int32_t column, int32_t symbolClass, ContactMove move, bool paths) {
    LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    if (!cell || ISASWITCHCLASS(symbolClass) == 0 || symbolClass == excludedSwitchClass(move) ||
        cell->faultCode != kDefectNone) {
        return false;
    }
    cell->frame = activates(move) ? 1 : 0;
    updateSymbolByLocation(rung, side, column);
    if (paths) {
        switchContactPaths(*cell, rung, side, column, move);
    } else {
        switchContactUnit(rung, side, column, move);
    }
    return true;
}

// When a reaction switch makes its move: its delay from the parent's start stamp.
struct ReactionTiming {
    float start = 0.0f;
    float delay = 0.0f;
};

// Nothing when the child never makes the move.
std::optional<ReactionTiming> reactionTiming(const LadIndexCellShort& parent, const LadIndexCellShort& child,
                                             int32_t key, ContactMove move) {
    const float start = key == 0 ? parent.property1 : parent.property2;
    if (activates(move)) {
        if (start == kNoStartStamp) return std::nullopt;
        return ReactionTiming{start, child.property1};
    }
    if (child.property2 < 0.0f) return std::nullopt;
    return ReactionTiming{start, child.property2};
}

// Shows the time left beside a switch still in its starting frame and keeps
// it as the child's last shown value when it was drawn.
void showWaitingSwitch(LadAssignmentShort& child, const LadIndexCellShort& cell, float remaining, ContactMove move) {
    const uint8_t startingFrame = activates(move) ? 0 : 1;
    if (cell.frame != startingFrame || cell.faultCode != kDefectNone) return;
    const int32_t colour = activates(move) ? render::kDelayToActivationColour : render::kDelayToReleaseColour;
    render::showAndKeepRemainingDelay(child.rung, child.side, child.column, remaining, child.lastShownDelay, colour);
}

// Moves a switch whose delay has run out, alone or with its group.
int32_t moveTimedSwitch(const LadAssignmentShort& child, const LadIndexCellShort& cell, ContactMove move) {
    const int32_t group = cell.secondAssignmentPointer;
    if (group <= 0) {
        const bool paths = ISAMULTIPLECONTACTSWITCHCLASS(child.symbolClass) != 0;
        if (!setSwitch(child.rung, child.side, child.column, child.symbolClass, move, paths)) return 0;
        render::eraseRunningStatusBox(child.rung, child.side, child.column);
        return kSwitchMoved;
    }
    int32_t moved = 0;
    moveSwitchGroup(group, moved, move);
    if (cell.faultCode == kDefectNone) render::eraseRunningStatusBox(child.rung, child.side, child.column);
    return moved;
}

int32_t moveReactionSwitch(const LadIndexCellShort& parent, LadAssignmentShort& child, int32_t key, float now,
                           ContactMove move) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(child.rung, child.side, child.column);
    if (!cell || child.key != key) return 0;
    const std::optional<ReactionTiming> timing = reactionTiming(parent, *cell, key, move);
    if (!timing) return 0;
    const float remaining = remainingTime(now, timing->start, timing->delay);
    if (remaining <= 0.0f) return moveTimedSwitch(child, *cell, move);
    if (ISASWITCHCLASS(child.symbolClass) == 0 || child.symbolClass == excludedSwitchClass(move)) return 0;
    showWaitingSwitch(child, *cell, remaining, move);
    return kSwitchWaiting;
}

// One load status a sweep works on: the move of its reaction switches and
// the status it leaves when they are done or some still wait.
struct LoadSwitchStage {
    int32_t status;
    ContactMove move;
    int32_t whenDone;
    int32_t whileWaiting;
};

constexpr LoadSwitchStage kOpeningStages[] = {
    {load::kSwitchingOn, ContactMove::ActivateNc, load::kSwitchingOnNcDone, load::kSwitchingOn},
    {load::kSwitchingOff, ContactMove::DeactivateNo, load::kSwitchingOffNoDone, load::kSwitchingOff},
};
constexpr LoadSwitchStage kClosingStages[] = {
    {load::kSwitchingOn, ContactMove::ActivateNo, load::kSwitchingOn, load::kSwitchingOn},
    {load::kSwitchingOff, ContactMove::DeactivateNc, load::kSwitchingOff, load::kSwitchingOff},
    {load::kSwitchingOnNcDone, ContactMove::ActivateNo, load::kOn, load::kSwitchingOn},
    {load::kSwitchingOffNoDone, ContactMove::DeactivateNc, load::kOff, load::kSwitchingOff},
};

// One sweep; true when a switch moved. The action result is carried over
// loads in a status the sweep leaves alone.
bool sweepLoadSwitches(float now, std::span<const LoadSwitchStage> stages) {
    state::CircuitRunArray* array = circuitRunArray(kLoads);
    if (!array) return false;
    int32_t result = 0;
    bool moved = false;
    for (int32_t index = 1; index <= circuitRunCount(kLoads); ++index) {
        const state::CircuitRunEntry entry = (*array)[static_cast<size_t>(index)];
        LadIndexCellShort* cell = state::ladderIndex().cell(entry.rung, entry.side, entry.column);
        if (!cell) continue;
        const int32_t status = cell->runTimeStatus;
        for (const LoadSwitchStage& stage : stages) {
            if (status != stage.status) continue;
            result = moveReactionSwitches(entry.rung, entry.side, entry.column, 0, now, stage.move);
            cell->runTimeStatus = (result & kSwitchWaiting) != 0 ? stage.whileWaiting : stage.whenDone;
            break;
        }
        if (result < kSwitchMoved) continue;
        moved = true;
        repaintMajorPowerFlow();
        repaintAuxiliaryContactPowerFlow(cell->assignmentPointer);
    }
    return moved;
}

} // namespace

int32_t moveSwitchGroup(int32_t group, int32_t& moved, ContactMove move) {
    state::RelationTables& relations = state::relations();
    if (group < 1) return 0;
    bool any = false;
    for (const LadSwitchGroup& member :
         recordsInRange(relations.switchGroups, state::recordAt(relations.switchGroupPtrs, group))) {
        const int32_t symbolClass = symbolClassAt(member.rung, member.side, member.column);
        any |= setSwitch(member.rung, member.side, member.column, symbolClass, move,
                         symbolClass == kTwoContactSwitchClass);
    }
    if (!any) return 0;
    moved |= kSwitchMoved;
    return -1;
}

int32_t moveReactionSwitches(int32_t rung, int32_t side, int32_t column, int32_t key, float now, ContactMove move) {
    const LadIndexCellShort* parent = state::ladderIndex().cell(rung, side, column);
    if (!parent || parent->assignmentPointer <= 0) return 0;
    int32_t result = 0;
    for (LadAssignmentShort& child : childrenOf(parent->assignmentPointer)) {
        result |= moveReactionSwitch(*parent, child, key, now, move);
    }
    return result;
}

int32_t openSwitches(float now) { return sweepLoadSwitches(now, kOpeningStages) ? 1 : 0; }

int32_t closeSwitches(float now, int32_t& shorted) {
    shorted = 0;
    if (!sweepLoadSwitches(now, kClosingStages)) return 0;
    shorted = firstShortedSet();
    return 1;
}

} // namespace tr10::sim
