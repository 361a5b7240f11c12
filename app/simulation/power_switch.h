// The main power switch as the program sets and shows it: the engine's
// state, the switch picture with its tool tip, the indicator's colour and the
// power command, through the main window's power-switch job.
#pragma once

#include <cstdint>

namespace simulation {

// Stores the state (0 off, 1 on, 2 tripped, 3 disabled) in the engine, shows
// it and enables the power command unless the switch is disabled.
void SetPowerSwitch(int32_t state);
// The switch picture of the state in the label style of the settings ("ON/OFF"
// or "I/O") with the state's tool tip; a state outside 0..3 has no picture
// and leaves picture and tip as they are.
void ShowPowerSwitchState(int32_t state);
// The indicator's colour for the state and the indicator type of the
// settings: light red or light green on and off, yellow tripped, grey
// disabled, black for any other value.
void ShowPowerColour(int32_t state);
// The power command's caption for the state ("Powe&r On", "Powe&r Off",
// "Powe&r Reset"), the switch and the indicator.
void ShowPowerCommandAndSwitch(int32_t state);
// Lets the switch take presses; start-up calls it once the program is ready.
void EnablePowerSwitchPicture();

} // namespace simulation
