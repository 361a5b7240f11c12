// What device tests need of the sound-effect library: effects switched on or
// off, a channel loaded from the standard library, and the library's calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Sound effects on or off in the engine.
void enableSoundEffects(bool on = true);
// Loads record `record` of the standard sound-effect library in the folder
// into the channel; "" or the error text.
std::string loadStandardSound(const std::string& folder, int32_t channel, int32_t record);
// The sound library's calls since the last look (recording from the first).
std::vector<std::string> takeSoundCalls();
// The sound library's calls made while the work runs.
std::string soundCallsOf(const std::function<void()>& work);

} // namespace testing_support
