// Reading and setting the channels' volumes.

#include "app/simulation/sound_volumes.h"

#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/editing/edit_step.h"
#include "app/simulation/channel_sounds.h"
#include "app/simulation/sound_effects.h"
#include "tr10se.h"

#include <optional>

namespace simulation {
namespace sound_volumes {

// Reads and stores one channel's volume, for the diagram's channels or the current project
// template's, as the setup type says. Reading takes the record through ReadSoundChannel in both
// cases and pairs its volume with a sound name. Writing splits: the template's volume is simply
// changed in memory, while the diagram's goes through the engine's record, the loaded sound and an
// edit step.
QString description(const SoundEffectChannel& record) {
    if (!HoldsSound(record)) return {};
    if (record.state != 0) return PaddedFieldText(record.soundName);
    const std::optional<SoundLibraryRecordHeader> header = ReadChannelHeader(record);
    return header ? PaddedFieldText(header->soundName) : QString();
}

// The diagram holds the channels, so its undo snapshots would bring old
// volumes back under another edit's caption: the change clears undo.
void setDiagramVolume(int32_t channel, int32_t volume) {
    // The engine takes the structure whole, so the current record is read first and goes back with
    // only its volume changed.
    SoundEffectChannel record = ReadSoundChannel(kDiagramChannels, channel);
    record.volume = volume;
    SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    // An unloaded channel (state 0) only keeps the new volume in its record; a loaded one must
    // also be told, with the index converted to a buffer volume.
    if (record.state != 0) SETCHANNELVOLUME(channel, GETBUFFERVOLUMEVALUEFROMINDEX(volume));
    shell::ProcessPendingEvents();
    editing::EditStep step;
    step.Changed();
}

void setTemplateVolume(int32_t channel, int32_t volume) {
    SoundChannelArray& channels = shell::Program().CurrentProjectTemplate.soundChannels;
    if (channels.holds(channel)) channels.channel(channel).volume = volume;
}

} // namespace sound_volumes

ChannelVolume ReadChannelVolume(int32_t setupType, int32_t channel) {
    const SoundEffectChannel record = ReadSoundChannel(setupType, channel);
    return {sound_volumes::description(record), record.volume};
}

void SetChannelVolume(int32_t setupType, int32_t channel, int32_t volume) {
    // Every setup type other than kTemplateChannels changes the diagram, and so its undo.
    if (setupType == kTemplateChannels) sound_volumes::setTemplateVolume(channel, volume);
    else sound_volumes::setDiagramVolume(channel, volume);
}

} // namespace simulation
