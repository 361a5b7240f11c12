// Panel-button actions on the running circuit: the names of the actions and
// the run a press on a panel button starts while the power is on.
#pragma once

#include <QString>
#include <cstdint>

namespace simulation {

// The action's name for the target's class type: "Toggle", "Deactivate",
// "Activate" for switches and contacts, "Previous Position", "Next Position"
// for multi-position control heads, "Press Button" for push-button control
// heads; empty for a pair that names no action.
QString PanelActionName(int32_t classType, int32_t actionCode);

// A press on panel button 0..19 while the power is on, with every busy flag
// set by the panel window: runs the button's actions, again on each pass
// while the right mouse button stays down, and clears the busy flags once
// all of it has ended.
void StartPanelButtonRun(int32_t button);

} // namespace simulation
