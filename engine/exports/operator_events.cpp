// Exports: the operator's events while the power is on.

#include "tr10/operator_events.h"

#include "engine/simulation/operator_events.h"

using namespace tr10::sim;

TR10_API int32_t CONTACTSTATECHANGED(int32_t rung, int32_t side, int32_t column) {
    return contactStateChanged(rung, side, column);
}
TR10_API int32_t INDICATORPUSHTOTESTPRESSED(int32_t rung, int32_t side, int32_t column) {
    return indicatorPushToTestPressed(rung, side, column);
}
TR10_API int32_t INDICATORPUSHTOTESTRELEASED(int32_t rung, int32_t side, int32_t column) {
    return indicatorPushToTestReleased(rung, side, column);
}
