// Pending: the services of the simulation front end that the shell calls.
// Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

namespace simulation {

// Refreshes the open sound-volume window from the channel records.
void UpdateVolumeControlSettings();

} // namespace simulation
