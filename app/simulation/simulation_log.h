// The simulation log's settings as its toolbar changes them, and emptying the
// log. The engine writes the lines and the status panel; the program keeps
// whether logging runs, whether power-on empties the list, and the maximum.
#pragma once

#include <cstdint>

namespace simulation {

// "Start ": logging on, kept and written at once; the engine logs from now
// while the power is on, else from the next power-on.
void StartSimulationLog();
// "Stop ": logging off, kept and written at once; the engine pauses.
void StopSimulationLog();
// Inverts whether power-on empties the list, kept and written at once.
void ToggleClearLogAtPowerOn();
// Asks whether to clear the log; Yes empties the list, No keeps it.
void ClearSimulationLog();
// The engine keeps this many lines (and one more) from its next line on.
void ApplyLogMaxLines(int32_t lines);

} // namespace simulation
