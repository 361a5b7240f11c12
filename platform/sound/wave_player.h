// The system's sound player: plays one WAV file to its end and returns, on an
// audio device of its own beside whatever else the process plays.
#pragma once

#include <string>

namespace platform::sound {

// Plays the WAV file and waits until it has been heard, at most as long as
// the sound lasts (and a little for the device to drain). False, at once,
// when the file is not a WAV file the player reads or no audio device opens
// (as with a driver of one device that the sound library's mixer holds).
bool playWaveFile(const std::string& path);

} // namespace platform::sound
