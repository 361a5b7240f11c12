// Panel-button actions on the running circuit: the names of the actions and
// the run a press on a panel button starts while the power is on.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace simulation {

// The action's name for the target's class type: "Toggle", "Deactivate",
// "Activate" for switches and contacts, "Previous Position", "Next Position"
// for multi-position control heads, "Press Button" for push-button control
// heads; empty for a pair that names no action.
QString PanelActionName(int32_t classType, int32_t actionCode);

// Runs the actions of a panel button or an action link on the running
// circuit, slot by slot, with a circuit test after each; a short trips the
// breaker and ends the run. A push-button action holds its head until the
// first pass with no mouse button down, and the run goes on after the
// release. Nothing unless the power is on and no other run is under way.
void RunPanelButtonActions(const PanelButtonStructure& record);
// The same for a clicked action link: the run goes on again on each pass
// while the right mouse button stays down, afterEachRun follows every whole
// run of the actions, and no busy flag of the panel buttons is touched.
void StartActionLinkRun(const PanelButtonStructure& record, const std::function<void()>& afterEachRun);

// A press on panel button 0..19 while the power is on, with every busy flag
// set by the panel window: runs the button's actions, again on each pass
// while the right mouse button stays down, and clears the busy flags once
// all of it has ended (at once when no mouse button is down after the
// actions). A press while another run is under way is ignored.
void StartPanelButtonRun(int32_t button);

} // namespace simulation
