// The power-switch operation: a press on the switch, the power command or
// closing the program while powered either compiles the diagram and switches
// the power on, or switches it off and puts every run-time value back (also
// the reset after a trip). It then hands over to the simulation's passes.
#pragma once

#include <cstdint>

namespace simulation {

// The MouseDown of PowerSwitchImage(0); its arguments are not used: any
// button toggles. Nothing happens while the switch is disabled (state 3) or
// its picture is (an operation is under way).
void PowerSwitchImage_MouseDown(int32_t index, int32_t button, int32_t shift, int32_t x, int32_t y);
// The flow maps sized to the used diagram, empty, and built from all cells.
void ResetFlowMaps();

} // namespace simulation
