// The sound-effect library files as the program reads them itself: the
// header table listed for a channel's class types, and a record's sample played.
#pragma once

#include "app/simulation/sound_library_headers.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace simulation {

enum class SampleOutcome {
    Played,
    // The library or record holds no sound, or it could not be extracted.
    NotValid,
};

// Plays the last sound of the record: extracted as "temp.wav" into the
// instance's temporary folder, played to its end and deleted again. The
// caller hears of the extracted sound just before it plays (a window shows
// that it now plays).
SampleOutcome PlaySoundSample(const QString& libraryPath, int32_t record,
                              const std::function<void()>& playing = {});

} // namespace simulation
