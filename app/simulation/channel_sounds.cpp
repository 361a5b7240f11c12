// Channel records of the diagram or the project template, their record
// headers, the channels a symbol may use, and a channel's sample.

#include "app/simulation/channel_sounds.h"

#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/simulation/sound_effects.h"

#include <string>

namespace simulation {
namespace channel_sounds {

// Sounds made for class type 7 serve symbols of class type 21 as well.
constexpr int32_t kSharingClassType = 21;
// Leads from a channel number to its sound. ReadSoundChannel fetches the record, ReadChannelHeader
// uses it to find the library and read the header, and ChannelsSuitingClassType filters the
// diagram's channels by that header. PlayChannelSample skips the header and goes from the record
// straight to the player. A channel without a usable sound shows up as an empty optional or
// NotValid, not as an exception thrown here.
constexpr int32_t kSharedClassType = 7;

SoundEffectChannel templateChannel(int32_t channel) {
    const SoundChannelArray& channels = shell::Program().CurrentProjectTemplate.soundChannels;
    return channels.holds(channel) ? channels.channel(channel) : SoundEffectChannel{};
}

QString offerCaption(int32_t channel, const SoundLibraryRecordHeader& header) {
    // Captions count from channel 3, which reads "Channel #1"; the offer itself keeps the real
    // channel number.
    return QStringLiteral("Channel #%1: ").arg(channel - 2) + PaddedFieldText(header.soundName);
}

} // namespace channel_sounds

SoundEffectChannel ReadSoundChannel(int32_t setupType, int32_t channel) {
    // Any set-up type other than the template's reads the diagram's channels.
    if (setupType == kTemplateChannels) return channel_sounds::templateChannel(channel);
    SoundEffectChannel record{};
    GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    return record;
}

std::optional<SoundLibraryRecordHeader> ReadChannelHeader(const SoundEffectChannel& record) {
    const std::optional<QString> library = ChannelLibraryPath(record);
    if (!library || record.recordNumber <= 0) return std::nullopt;
    SoundLibraryRecordHeader header{};
    const std::string path = shell::localPath(*library);
    const std::string error = GETLIBRARYRECORDHEADER(path.c_str(), 1, record.recordNumber, &header);
    // The engine reports success as an empty error text; the header is only handed on then.
    if (!error.empty()) return std::nullopt;
    return header;
}


std::vector<SoundChannelOffer> ChannelsSuitingClassType(int32_t classType) {
    // Mapped once before the loop, so a symbol of class type 21 is offered exactly the sounds that
    // suit 7.
    const int32_t wanted =
        classType == channel_sounds::kSharingClassType ? channel_sounds::kSharedClassType : classType;
    std::vector<SoundChannelOffer> offers;
    for (int32_t channel = 1; channel <= kSoundChannelCount; ++channel) {
        const std::optional<SoundLibraryRecordHeader> header =
            ReadChannelHeader(ReadSoundChannel(kDiagramChannels, channel));
        if (header && HeaderSuitsClassType(*header, wanted)) {
            offers.push_back({channel, channel_sounds::offerCaption(channel, *header)});
        }
    }
    return offers;
}

SampleOutcome PlayChannelSample(int32_t channel, const std::function<void()>& playing) {
    const SoundEffectChannel record = ReadSoundChannel(kDiagramChannels, channel);
    const std::optional<QString> library = ChannelLibraryPath(record);
    // Checked before the player is called, so its callback is not passed on for a channel without
    // a library or with a record number below 1.
    if (!library || record.recordNumber < 1) return SampleOutcome::NotValid;
    return PlaySoundSample(*library, record.recordNumber, playing);
}

} // namespace simulation
