// The sounds the 20 channels hold, as the symbol's sound choice and the
// volume window read them: a channel's record, its header and its sample.
#pragma once

#include "app/simulation/sound_library_files.h"
#include "tr10se.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace simulation {

// Whose channels a window works on: the current project template's (new
// diagrams are made from it) or the current diagram's, as the sound library holds them.
inline constexpr int32_t kTemplateChannels = 0;
inline constexpr int32_t kDiagramChannels = 1;

// Channel 1..20 of the set-up type's set; an empty record when the template has no such channel.
SoundEffectChannel ReadSoundChannel(int32_t setupType, int32_t channel);

// The header of the record the channel names; nothing when it holds no sound
// or its library cannot give the header.
std::optional<SoundLibraryRecordHeader> ReadChannelHeader(const SoundEffectChannel& record);

// A diagram channel whose sound suits a symbol, as the sound choice lists it.
struct SoundChannelOffer {
    int32_t channel = 0;
    QString caption;
};
// The diagram's channels, in order, whose sounds suit the class type
// (21 counts as 7); the main-breaker and background sounds suit no symbol.
std::vector<SoundChannelOffer> ChannelsSuitingClassType(int32_t classType);

// Plays the sample of the diagram channel's record; not valid without a library or a record.
SampleOutcome PlayChannelSample(int32_t channel, const std::function<void()>& playing);

} // namespace simulation
