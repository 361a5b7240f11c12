// The shared steps of the operator events over the flow map, the repaint,
// the log and the simulation step.

#include "engine/simulation/event_steps.h"

#include "engine/model/symbol_table.h"
#include "engine/render/pane_buffer.h"
#include "engine/simulation/contact_actions.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/ladder_index.h"
#include "engine/state/symbols.h"

namespace tr10::sim::events {
namespace {

// The move that runs the pass of that state: activations run state 1,
// closing moves the closing pass.
ContactMove moveOf(int32_t state, PathPass pass) {
    // Any nonzero state counts as operated. State 1 gives ActivateNc on the opening pass and
    // ActivateNo on the closing pass; state 0 gives DeactivateNo, then DeactivateNc.
    if (state != 0) return pass == kClosingPass ? ContactMove::ActivateNo : ContactMove::ActivateNc;
    return pass == kClosingPass ? ContactMove::DeactivateNc : ContactMove::DeactivateNo;
}

} // namespace

LadIndexCellShort* cellAt(const GridCell& at) {
    return state::ladderIndex().cell(at.rung, at.side, at.column);
}

const LadSymbolShort* symbolAt(const GridCell& at) {
    const LadIndexCellShort* cell = cellAt(at);
    return cell ? model::symbolInCell(state::symbols(), *cell) : nullptr;
}

void openOwnUnit(const GridCell& at) { switchContactUnit(at.rung, at.side, at.column, ContactMove::ActivateNc); }
void closeOwnUnit(const GridCell& at) { switchContactUnit(at.rung, at.side, at.column, ContactMove::ActivateNo); }

void switchPaths(const GridCell& at, int32_t state, PathPass pass) {
    // A position outside the ladder index switches nothing, and the caller is not told.
    if (const LadIndexCellShort* cell = cellAt(at)) {
        switchContactPaths(*cell, at.rung, at.side, at.column, moveOf(state, pass));
    }
}

void recomputePowerFlow() { repaintMajorPowerFlow(); }

bool isCircuitShorted() { return firstShortedSet() != 0; }

bool recomputeFindsShort() {
    // The flood comes first so that the short test judges the paths as they are now.
    recomputePowerFlow();
    return isCircuitShorted();
}

void logCellEvent(const GridCell& at, int32_t event, int32_t value) {
    if (const LadIndexCellShort* cell = cellAt(at)) addLogLine(cell->descriptionText, event, value, true, kNow);
}

void repaintOwnTestSpots(const GridCell& at) { repaintTestSpotsInAllWindows(at.rung, at.side, at.column, false, true); }

void repaintChildren(const GridCell& at) {
    const LadIndexCellShort* cell = cellAt(at);
    // Only an assignment pointer above 0 leads to a repaint; a missing cell is passed over.
    if (cell && cell->assignmentPointer > 0) repaintAuxiliaryContactPowerFlow(cell->assignmentPointer);
}

// The order matters: the flow is recomputed before the test, and a short found with Ask returns
// before the repaint callback and the step, leaving both undone. With Skip the test is not made,
// so true does not mean the circuit is free of shorts.
bool followMove(ShortTest test, const std::function<void()>& repaint) {
    recomputePowerFlow();
    if (test == ShortTest::Ask && isCircuitShorted()) return false;
    repaint();
    runStep();
    return true;
}

// Lets an event set its flag and leave in one return statement; the result passes through
// unchanged.
int32_t reportShort(int32_t& shorted, int32_t result) {
    shorted = kShortFound;
    return result;
}

void runStep() {
    // The latch is set anew before each run, so callers need not set it themselves.
    setTestAllLatch();
    testAll();
}

void refreshScreens() { render::copyShownPanesToWindows(); }

} // namespace tr10::sim::events
