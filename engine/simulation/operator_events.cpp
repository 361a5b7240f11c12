// Throwing switches and contacts, failing loads, and the test button of
// push-to-test indicators, while the power is on.

#include "engine/simulation/operator_events.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/device_sounds.h"
#include "engine/simulation/event_steps.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <initializer_list>

namespace tr10::sim {
namespace {

using events::GridCell;

// A thrown switch plays sound 2 when operated and 1 when back at rest.
constexpr int32_t kOperatedSound = 2;
constexpr int32_t kRestSound = 1;

bool isOneOf(int32_t symbolClass, std::initializer_list<int32_t> classes) {
    return std::find(classes.begin(), classes.end(), symbolClass) != classes.end();
}

// Switches and contacts whose own unit conducts at rest or when operated.
bool isNormallyClosed(int32_t symbolClass) { return isOneOf(symbolClass, {kNcOnlySwitchClass, kNcContactClass}); }
bool isNormallyOpen(int32_t symbolClass) { return isOneOf(symbolClass, {kNoOnlySwitchClass, kNoContactClass}); }
// Devices whose own unit, or whose paths, conduct only when shorted.
bool isTwoTerminalDevice(int32_t symbolClass) { return isOneOf(symbolClass, {4, 5, 7, 10, 11, 12, 13, 35}); }
bool isMultiTerminalDevice(int32_t symbolClass) {
    return isOneOf(symbolClass, {14, 15, 36, 55, 56, 61, 62, 64, 65});
}

// A switch or contact with one unit: open or close it to its frame.
bool changeSingleContact(const GridCell& at, bool closes) {
    if (!closes) {
        openContactCell(at.rung, at.side, at.column);
        events::logCellEvent(at, kLogOpened);
        return true;
    }
    closeContactCell(at.rung, at.side, at.column);
    events::logCellEvent(at, kLogClosed);
    return !events::isCircuitShorted();
}

// A switch or contact with several paths: the paths that open, a step, then
// those that close. The power flow is recomputed before the step, so that
// the step does not see the circuit as it was before the opening.
bool changeSeveralPaths(const GridCell& at, int32_t frame) {
    setTestAllLatch();
    events::logCellEvent(at, kLogToggled);
    events::switchPaths(at, frame, events::kOpeningPass);
    events::recomputePowerFlow();
    events::runStep();
    events::switchPaths(at, frame, events::kClosingPass);
    const bool shorted = events::recomputeFindsShort();
    events::repaintOwnTestSpots(at);
    return !shorted;
}

// A device failed shorted conducts through its own unit; otherwise not.
bool changeTwoTerminalDevice(const GridCell& at, bool shorted) {
    if (!shorted) {
        openContactCell(at.rung, at.side, at.column);
        return true;
    }
    closeContactCell(at.rung, at.side, at.column);
    return !events::isCircuitShorted();
}

bool changeMultiTerminalDevice(const GridCell& at, bool shorted) {
    events::switchPaths(at, shorted ? 1 : 0, events::kOpeningPass);
    events::recomputePowerFlow();
    if (shorted && events::isCircuitShorted()) return false;
    setTestAllLatch();
    events::repaintOwnTestSpots(at);
    return true;
}

// Changes the cell by its class; false when that shorted the circuit.
bool changeCellByClass(const GridCell& at, int32_t symbolClass, const LadIndexCellShort& cell) {
    const bool operated = cell.frame != 0;
    const bool shorted = cell.faultCode == kDefectShorted;
    if (isNormallyClosed(symbolClass)) return changeSingleContact(at, !operated);
    if (isNormallyOpen(symbolClass)) return changeSingleContact(at, operated);
    if (ISASWITCHCLASS(symbolClass) || symbolClass == kSeveralPathsContactClass) {
        return changeSeveralPaths(at, cell.frame);
    }
    if (isTwoTerminalDevice(symbolClass)) return changeTwoTerminalDevice(at, shorted);
    if (isMultiTerminalDevice(symbolClass)) return changeMultiTerminalDevice(at, shorted);
    return true;
}

// The push-to-test value of the indicator's entry (entry 0 for a cell
// without one) set from `from` to `to`; false when it was not `from`.
bool changePushToTest(const GridCell& at, float from, float to) {
    state::CircuitRunArray* array = circuitRunArray(kPushToTestIndicators);
    if (!array || array->empty()) return false;
    const int32_t index = circuitRunIndex(kPushToTestIndicators, at.rung, at.side, at.column);
    float& value = (*array)[static_cast<size_t>(index)].startTime;
    if (value != from) return false;
    value = to;
    events::runStep();
    return true;
}

constexpr float kButtonHeld = 1.0f;
constexpr float kButtonReleased = 0.0f;

} // namespace

int32_t contactStateChanged(int32_t rung, int32_t side, int32_t column) {
    const GridCell at{rung, side, column};
    const LadSymbolShort* symbol = events::symbolAt(at);
    if (!symbol) return 0;
    const int32_t symbolClass = symbol->symbolClass;
    const LadIndexCellShort cell = *events::cellAt(at);
    if (!changeCellByClass(at, symbolClass, cell)) return events::kShortFound;
    if (ISASWITCHCLASS(symbolClass)) {
        startDeviceSound(cell.soundChannel, cell.frame != 0 ? kOperatedSound : kRestSound);
    }
    events::refreshScreens();
    return 0;
}

void openContactCell(int32_t rung, int32_t side, int32_t column) {
    const GridCell at{rung, side, column};
    setTestAllLatch();
    events::openOwnUnit(at);
    events::recomputePowerFlow();
    events::repaintOwnTestSpots(at);
}

void closeContactCell(int32_t rung, int32_t side, int32_t column) {
    const GridCell at{rung, side, column};
    events::closeOwnUnit(at);
    setTestAllLatch();
    events::recomputePowerFlow();
    events::repaintOwnTestSpots(at);
}

int32_t indicatorPushToTestPressed(int32_t rung, int32_t side, int32_t column) {
    return changePushToTest({rung, side, column}, kButtonReleased, kButtonHeld) ? 1 : 0;
}

int32_t indicatorPushToTestReleased(int32_t rung, int32_t side, int32_t column) {
    return changePushToTest({rung, side, column}, kButtonHeld, kButtonReleased) ? 1 : 0;
}

} // namespace tr10::sim
