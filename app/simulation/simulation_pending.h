// Pending: the services of the simulation front end that the shell calls.
// Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include "tr10se.h"

#include <array>
#include <cstdint>

namespace simulation {

// Starts the sound library's channels; false when it cannot. Pending: false,
// nothing started.
bool InitSoundEffects();
// Resets the 20 sound-effect channels.
void ResetSoundEffectChannels();
// Refreshes the open sound-volume window from the channel records.
void UpdateVolumeControlSettings();
// Loads the diagram's sound-effect channels into the sound library before a
// power-on, with its own progress window while sound effects are on.
void LoadSoundEffectChannels();

// What a new diagram hands the simulation front end. Pending: each only
// notes its call; the sound library keeps its channels.
// Gives the sound library channels 1 to 20 (element 0 is channel 1).
void SetSoundEffectChannels(const std::array<SoundEffectChannel, 20>& channels);

} // namespace simulation
