// What a press puts into a load while the power is on: an open or shorted
// load, an overloaded motor or one with a locked rotor, the reset request of
// a latching relay and the position chosen for an alternating relay.
#pragma once

#include "app/simulation/cell_operations.h"

#include <cstdint>

namespace simulation {

// Gives the load the defect code, or takes it away when the load has it,
// and applies that to the circuit. 0, or -1 for a short.
int32_t ToggleLoadDefect(const OperatedCell& cell, const LadIndexCell& record, int32_t code);
// Overloads (button 1) or locks the rotor of (button 2) a motor, or clears
// that fault; a running motor gets the status event and the time stamps
// its reaction switches count from.
void ToggleMotorFault(const OperatedCell& cell, const LadIndexCell& record, int32_t button);
// Asks the latching relay's test for its reset.
void RequestLatchReset(const OperatedCell& cell);
// Holds an alternating relay in its first (button 1) or second (button 2)
// position, or lets it alternate again; an energised relay goes there at once.
void ChooseAlternatingPosition(const OperatedCell& cell, int32_t button);

} // namespace simulation
