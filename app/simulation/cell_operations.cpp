// The shared operations on one symbol of the running circuit.

#include "app/simulation/cell_operations.h"

#include "app/simulation/main_breaker.h"
#include "tr10.h"

namespace simulation {
namespace cell_operation_steps {

// Wraps the engine calls that change one symbol of the running circuit and hands back their
// result. StepContactFrame moves the frame first, then repaints the cell and ends in
// ApplyCellChange; TripOnShort is the separate step that turns a short into a tripped breaker.
bool stepForward(const OperatedCell& cell) { return SYMBOLNEXTFRAME(cell.rung, cell.side, cell.column) != 0; }
bool stepBack(const OperatedCell& cell) { return SYMBOLPREVIOUSFRAME(cell.rung, cell.side, cell.column) != 0; }

bool frameMoved(const OperatedCell& cell, FrameStep step) {
    switch (step) {
    // The step back is tried only when the step forward reports no move, so one toggle moves the
    // frame once.
    case FrameStep::Toggle: return stepForward(cell) || stepBack(cell);
    case FrameStep::Back: return stepBack(cell);
    case FrameStep::Forward: return stepForward(cell);
    }
    return false;
}

} // namespace cell_operation_steps

LadIndexCell ReadCell(const OperatedCell& cell) {
    LadIndexCell record{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &record);
    return record;
}

int32_t StepContactFrame(const OperatedCell& cell, FrameStep step) {
    // An unmoved frame also gives 0, so a caller cannot tell it from a change without a short.
    if (!cell_operation_steps::frameMoved(cell, step)) return 0;
    UPDATESYMBOLBYLOCATION(cell.rung, cell.side, cell.column);
    return ApplyCellChange(cell);
}

int32_t PressSwitchGroup(const OperatedCell& cell) {
    int32_t result = 0;
    SWITCHGROUPPRESSED(cell.rung, cell.side, cell.column, &result);
    return result;
}

int32_t TurnSelectorHead(const OperatedCell& cell, int32_t direction) {
    int32_t result = 0;
    MULTIPOSITIONCONTROLHEADPOSITIONCHANGED(direction, cell.rung, cell.side, cell.column, &result);
    return result;
}

int32_t ApplyCellChange(const OperatedCell& cell) { return CONTACTSTATECHANGED(cell.rung, cell.side, cell.column); }

bool TripOnShort(int32_t result) {
    // Any result other than -1 leaves the breaker alone.
    if (result != kShortFound) return false;
    TripMainBreaker();
    return true;
}

} // namespace simulation
