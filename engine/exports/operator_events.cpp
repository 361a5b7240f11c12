// Exports: the operator's events while the power is on.

#include "tr10/operator_events.h"

#include "engine/simulation/control_head_events.h"
#include "engine/simulation/operator_events.h"
#include "engine/simulation/switch_group_events.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace operator_events_exports {

using namespace tr10::sim;

namespace {

// Runs an event that reports a short through its last argument, and writes
// that flag for the caller.
template <class Event, class... Cell>
int32_t withShortFlag(int32_t* shorted, Event event, Cell... cell) {
    int32_t flag = 0;
    const int32_t result = event(cell..., flag);
    if (shorted) *shorted = flag;
    return result;
}

} // namespace

TR10_API int32_t CONTACTSTATECHANGED(int32_t rung, int32_t side, int32_t column) {
    return contactStateChanged(rung, side, column);
}
TR10_API int32_t INDICATORPUSHTOTESTPRESSED(int32_t rung, int32_t side, int32_t column) {
    return indicatorPushToTestPressed(rung, side, column);
}
TR10_API int32_t INDICATORPUSHTOTESTRELEASED(int32_t rung, int32_t side, int32_t column) {
    return indicatorPushToTestReleased(rung, side, column);
}
TR10_API int32_t MULTIPOSITIONCONTROLHEADPOSITIONCHANGED(int32_t direction, int32_t rung, int32_t side,
                                                         int32_t column, int32_t* shorted) {
    return withShortFlag(shorted, multiPositionHeadPositionChanged, direction, rung, side, column);
}
TR10_API int32_t PUSHBUTTONCONTROLHEADPRESSED(int32_t rung, int32_t side, int32_t column, int32_t* shorted) {
    return withShortFlag(shorted, pushButtonHeadPressed, rung, side, column);
}
TR10_API int32_t PUSHBUTTONCONTROLHEADRELEASED(int32_t rung, int32_t side, int32_t column, int32_t* shorted) {
    return withShortFlag(shorted, pushButtonHeadReleased, rung, side, column);
}
TR10_API int32_t SWITCHGROUPPRESSED(int32_t rung, int32_t side, int32_t column, int32_t* shorted) {
    return withShortFlag(shorted, switchGroupPressed, rung, side, column);
}

} // namespace operator_events_exports
