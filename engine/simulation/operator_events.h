// What the operator does to a cell while the power is on, other than
// working a control head or a switch group: throwing a switch or contact,
// failing a load open or shorted, and holding an indicator's test button.
// Each event keeps the flow map in step and runs the simulation step itself.
#pragma once

#include <cstdint>

namespace tr10::sim {

// After the program changed the cell's frame or fault code: opens or closes
// the cell's own unit or paths to match, logs it and plays its sound. -1
// when closing shorted the circuit (the event ends there), else 0.
int32_t contactStateChanged(int32_t rung, int32_t side, int32_t column);

// The two halves of a contact's change: its own unit opened or closed, the
// power flow recomputed and the cell's test spots repainted.
void openContactCell(int32_t rung, int32_t side, int32_t column);
void closeContactCell(int32_t rung, int32_t side, int32_t column);

// The test button of a push-to-test indicator held down and let go: 1 when
// it changed (and a step ran), 0 when it already was in that state.
int32_t indicatorPushToTestPressed(int32_t rung, int32_t side, int32_t column);
int32_t indicatorPushToTestReleased(int32_t rung, int32_t side, int32_t column);

} // namespace tr10::sim
