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
// Shows the power switch in the state (0 off, 3 disabled) and its colour.
void ShowPowerColour(int32_t state);
void ShowPowerSwitch(int32_t state);
void EnablePowerSwitchPicture();
// Sets the captions of the 20 panel buttons from the engine's panel-button records.
void RefreshPanelButtonLabels();
// Refreshes the open sound-volume window from the channel records.
void UpdateVolumeControlSettings();
// The power switch picture pressed: switches the simulation on or off.
void PowerSwitchImage_MouseDown(int32_t index, int32_t button, int32_t shift, int32_t x, int32_t y);

// What a new diagram hands the simulation front end. Pending: each only
// notes its call; the sound library keeps its channels.
// Gives the sound library channels 1 to 20 (element 0 is channel 1).
void SetSoundEffectChannels(const std::array<SoundEffectChannel, 20>& channels);
// The panel buttons' page back to button 0 and their 20 press flags cleared.
void ResetPanelButtonPresses();

} // namespace simulation
