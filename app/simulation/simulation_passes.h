// The simulation while the power is on: passes of one 10 ms timer, each one
// turn of the run loop (state 1: a circuit test, the symbol under a press
// operated, the hover kept up) or of the tripped loop (state 2: only the
// hover and the diagram clip). The design-mode input poll stays stopped from
// the power switch's press until the passes end; the program's own event
// loop runs between passes, so there the switch, menus and tool windows take
// their turns.
#pragma once

#include <cstdint>

class QTimer;

namespace simulation {

// Stops the input poll until the passes end; a second call keeps the first stop.
void HoldInputPollUntilPassesEnd(QTimer* poll);
// What the power-switch operation does last: state 1 runs the run loop's
// passes, 2 the tripped loop's; any other state ends the passes, shows the
// switch's help topic for the state and lets the input poll run again.
void FollowPowerSwitchState();
// One turn of the pass timer: it follows the engine's state first (1 and 2
// pick their loop, another state ends the passes), then runs that loop's
// pass. A turn that comes while one runs (under a message box) is dropped.
void SimulationPass();
// The passes' timer is running.
bool SimulationPassesRunning();
// One pass of each loop.
void SimulationRunLoop();
void TrippedLoop();
// Ends the passes at once, without the help topic; the main window's
// power-switch job calls it when it goes.
void DropSimulationPasses();

} // namespace simulation
