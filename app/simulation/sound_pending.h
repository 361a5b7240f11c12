// Pending: the simulation front end's sound-effect set-up behind the Options
// commands. Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include <cstdint>

namespace simulation {

// The sound-effect set-up window frmSoundEffectsSetup: Setup(setupType)
// (1: the current diagram's channels), then shown modally.
void ShowSoundEffectsSetup(int32_t setupType);
// The sound-effect volume window frmSoundEffectsVolume over a set-up's
// channels (0: the current project template's), shown modally; no longer
// pending: defined with the volume window's routines (volume_controls.cpp).
void ShowSoundEffectsVolumeSetup(int32_t setupType);

} // namespace simulation
