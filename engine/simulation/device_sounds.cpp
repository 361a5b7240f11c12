// Device sounds through the sound library, gated by the sound-effect settings.

#include "engine/simulation/device_sounds.h"

#include "engine/state/simulation_state.h"
#include "engine/state/vocabulary.h"
#include "outside/sound/include/tr10se.h"

namespace tr10::sim {
namespace {

bool playsSound(int32_t channel) {
    return channel >= kFirstSoundChannel && channel <= kLastSoundChannel && soundEffectsEnabled();
}

} // namespace

bool soundEffectsEnabled() { return state::simulation().soundEffects.enabled != 0; }

void startDeviceSound(int32_t channel, int32_t sound) {
    if (playsSound(channel)) STARTSOUND(channel, sound, 0);
}

void stopDeviceSound(int32_t channel, int32_t sound) {
    if (playsSound(channel)) STOPSOUND(channel, sound);
}

} // namespace tr10::sim
