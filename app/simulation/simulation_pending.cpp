// The pending simulation front-end services: each notes its call.

#include "app/simulation/simulation_pending.h"

#include "app/base/pending_calls.h"

namespace simulation {

using shell::NotePendingCall;

bool InitSoundEffects() {
    NotePendingCall("InitSoundEffects");
    return false;
}

void ResetSoundEffectChannels() { NotePendingCall("ResetSoundEffectChannels"); }
void ShowPowerColour(int32_t state) { NotePendingCall("ShowPowerColour", state); }
void ShowPowerSwitch(int32_t state) { NotePendingCall("ShowPowerSwitch", state); }
void EnablePowerSwitchPicture() { NotePendingCall("EnablePowerSwitchPicture"); }
void RefreshPanelButtonLabels() { NotePendingCall("RefreshPanelButtonLabels"); }
void UpdateVolumeControlSettings() { NotePendingCall("UpdateVolumeControlSettings"); }
void PowerSwitchImage_MouseDown(int32_t index, int32_t button, int32_t shift, int32_t x, int32_t y) {
    NotePendingCall("PowerSwitchImage_MouseDown", index, button, shift, x, y);
}

void SetSoundEffectChannels(const std::array<SoundEffectChannel, 20>& channels) {
    NotePendingCall("SetSoundEffectChannels", static_cast<int32_t>(channels.size()));
}
void ResetPanelButtonPresses() { NotePendingCall("ResetPanelButtonPresses"); }

} // namespace simulation
