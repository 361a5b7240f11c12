// The shared steps of the operator events over the flow map, the repaint,
// the log and the simulation step.

#include "engine/simulation/event_steps.h"

#include "engine/model/symbol_table.h"
#include "engine/render/pane_buffer.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/multi_wire_paths.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/engine_state.h"

namespace tr10::sim::events {
namespace {

constexpr float kNow = -1.0f;

void writeOwnUnit(const GridCell& at, uint8_t code) {
    if (const std::optional<state::MapUnit> unit = mapUnitOfPart(kMapCentre, at.rung, at.side, at.column)) {
        flowMaps().flowMap.set(*unit, code);
    }
}

} // namespace

LadIndexCellShort* cellAt(const GridCell& at) {
    return state::engineState().ladderIndex.cell(at.rung, at.side, at.column);
}

const LadSymbolShort* symbolAt(const GridCell& at) {
    const LadIndexCellShort* cell = cellAt(at);
    return cell ? model::symbolInCell(state::engineState().symbols, *cell) : nullptr;
}

void openOwnUnit(const GridCell& at) { writeOwnUnit(at, state::kNoConductor); }
void closeOwnUnit(const GridCell& at) { writeOwnUnit(at, state::kConductor); }

void switchPaths(const GridCell& at, int32_t state, PathPass pass) {
    const LadIndexCellShort* cell = cellAt(at);
    if (!cell) return;
    const MultiWireCell paths =
        multiWireCellOf(cell->mapValue, cell->rotation, cell->faultCode, cell->frame, cell->symbolPointer);
    switchMultiWire(paths, at.rung, at.side, at.column, state, pass);
}

void recomputePowerFlow() { repaintMajorPowerFlow(); }

bool isCircuitShorted() { return firstShortedSet() != 0; }

bool recomputeFindsShort() {
    recomputePowerFlow();
    return isCircuitShorted();
}

void logCellEvent(const GridCell& at, int32_t event, int32_t value) {
    if (const LadIndexCellShort* cell = cellAt(at)) addLogLine(cell->descriptionText, event, value, true, kNow);
}

void repaintOwnTestSpots(const GridCell& at) { repaintTestSpotsInAllWindows(at.rung, at.side, at.column, false, true); }

void repaintChildren(const GridCell& at) {
    const LadIndexCellShort* cell = cellAt(at);
    if (cell && cell->assignmentPointer > 0) repaintAuxiliaryContactPowerFlow(cell->assignmentPointer);
}

bool followMove(ShortTest test, const std::function<void()>& repaint) {
    recomputePowerFlow();
    if (test == ShortTest::Ask && isCircuitShorted()) return false;
    repaint();
    runStep();
    return true;
}

int32_t reportShort(int32_t& shorted, int32_t result) {
    constexpr int32_t kShortFound = -1;
    shorted = kShortFound;
    return result;
}

void runStep() {
    setTestAllLatch();
    testAll();
}

void refreshScreens() { render::copyShownPanesToWindows(); }

} // namespace tr10::sim::events
