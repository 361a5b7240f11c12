// The sound effects of devices: played only while sound effects are enabled,
// and only on a channel of the library (1..20), never for a cell without one (0).
#pragma once

#include <cstdint>

namespace tr10::sim {

bool soundEffectsEnabled();

// Starts the channel's sound from its first byte.
void startDeviceSound(int32_t channel, int32_t sound);
void stopDeviceSound(int32_t channel, int32_t sound);

} // namespace tr10::sim
