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
void UpdateVolumeControlSettings() { NotePendingCall("UpdateVolumeControlSettings"); }
void LoadSoundEffectChannels() { NotePendingCall("LoadSoundEffectChannels"); }

void SetSoundEffectChannels(const std::array<SoundEffectChannel, 20>& channels) {
    NotePendingCall("SetSoundEffectChannels", static_cast<int32_t>(channels.size()));
}

} // namespace simulation
