// The 20 channels and their player: one state for the whole library.

#include "outside/sound/channels.h"

#include "outside/sound/library_files.h"
#include "outside/sound/padded_text.h"
#include "outside/sound/player.h"
#include "outside/sound/sel_file.h"
#include "platform/text/file_name_bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

namespace tr10se {
namespace {

// Pairs each channel's caller-visible record with the sounds loaded for it, and hands playback to
// one shared player. A caller stores a record that names a library and record number, then loads
// it; loading reads the sounds and fills in the record's state, name and class types, after which
// sounds can start. The play functions look up channel and sound by number first, so a number out
// of range ends in false or 0 before it reaches the player.
constexpr int32_t kLoaded = 1;
constexpr int32_t kStartVolume = 100;

struct Channel {
    SoundEffectChannel record;
    std::vector<PlayableSound> sounds;
};

// An empty record: no library, no sound, no class types; the volume stays.
void emptyRecord(SoundEffectChannel& record) {
    // Saved first, because the memset zeroes the whole record, volume included.
    const int32_t volume = record.volume;
    std::memset(&record, 0, sizeof record);
    record.volume = volume;
    // Texts in the record are blank-padded, so the zeros from the memset do not do as an empty
    // text.
    setField(record.libraryName, "");
    setField(record.soundName, "");
}

struct State {
    State() {
        for (Channel& channel : channels) {
            // Must come before emptyRecord, which reads the volume to keep it; until here the
            // record's fields hold no defined value.
            channel.record.volume = kStartVolume;
            emptyRecord(channel.record);
        }
    }

    std::array<Channel, kChannelCount> channels;
    Player player;
};

State& state() {
    static State instance;
    return instance;
}

bool validChannel(int32_t channel) { return channel >= 1 && channel <= kChannelCount; }

// Channel numbers start at 1 and the array at 0, so channel 20 is element 19.
Channel* findChannel(int32_t channel) { return validChannel(channel) ? &state().channels[channel - 1] : nullptr; }

// The loaded sound, or null.
const PlayableSound* findSound(int32_t channel, int32_t sound) {
    const Channel* found = findChannel(channel);
    // A channel without loaded sounds has size 0, so every sound number fails here.
    if (!found || sound < 1 || sound > static_cast<int32_t>(found->sounds.size())) return nullptr;
    return &found->sounds[sound - 1];
}

// Indexes without a check, so callers validate the channel first. The player lets go of the
// channel before the sounds it was started with are destroyed.
void dropSounds(int32_t channel) {
    state().player.releaseChannel(channel);
    state().channels[channel - 1].sounds.clear();
}

// Stops at the first error, but the failing sound has already been appended: if sound 2 of 3
// fails, two entries remain. The caller must discard the list on error.
std::string readSounds(LibraryReader& reader, int32_t record, std::vector<PlayableSound>& sounds) {
    int32_t count = 0;
    std::string error = reader.soundCount(record, count);
    for (int32_t n = 1; n <= count && error.empty(); ++n) {
        LibrarySound stored;
        error = reader.sound(record, n, stored);
        PlayableSound& playable = sounds.emplace_back();
        playable.wavFile = std::move(stored.wavFile);
        playable.loops = stored.loops;
        // Reads the playable's file, since stored.wavFile has been moved from.
        if (error.empty()) error = readWavInfo(playable.wavFile, playable.info);
    }
    return error;
}

void fillLoadedRecord(SoundEffectChannel& record, const SoundLibraryRecordHeader& header) {
    record.state = kLoaded;
    std::memcpy(record.soundName, header.soundName, sizeof record.soundName);
    const std::vector<int32_t> classTypes = classTypeItems(trimmedField(header.classTypes));
    constexpr size_t kSlots = std::extent_v<decltype(SoundEffectChannel::classTypes)>;
    // Zero marks an unused slot, so old entries are wiped before copying. Three class types leave
    // 27 zeros; from a list of 32 only the first 30 are kept.
    std::fill(std::begin(record.classTypes), std::end(record.classTypes), 0);
    std::copy_n(classTypes.begin(), std::min(kSlots, classTypes.size()), record.classTypes);
}

} // namespace

void openOutput() { state().player.openOutput(); }

bool getChannelRecord(int32_t channel, SoundEffectChannel& record) {
    const Channel* found = findChannel(channel);
    if (found) record = found->record;
    return found != nullptr;
}

bool setChannelRecord(int32_t channel, const SoundEffectChannel& record) {
    Channel* found = findChannel(channel);
    if (!found) return false;
    // Compared before the record is overwritten below, and without padding. A change of volume
    // alone therefore keeps the sounds, but this function does not pass the new volume to the
    // player.
    const bool sameSound = trimmedField(record.libraryName) == trimmedField(found->record.libraryName) &&
                           record.recordNumber == found->record.recordNumber;
    if (record.state == 0 || !sameSound) dropSounds(channel);
    found->record = record;
    return true;
}

std::string loadChannel(const std::string& folder, int32_t channel) {
    Channel* found = findChannel(channel);
    if (!found) return "There is no sound effect channel " + std::to_string(channel) + ".";
    // Old sounds go before anything is checked, so a failed load also leaves the channel silent.
    dropSounds(channel);
    const std::string library = trimmedField(found->record.libraryName);
    const int32_t record = found->record.recordNumber;
    std::string error;
    if (library.empty() || record < 1) error = "The channel names no sound effect library record to load.";
    LibraryReader reader;
    SoundLibraryRecordHeader header;
    // Collected locally, so a load that fails halfway never puts part of a record into the
    // channel.
    std::vector<PlayableSound> sounds;
    // The record names its library in Windows-1252; the folder holds it under the system's bytes.
    if (error.empty()) error = reader.open(joinPath(folder, platform::text::fileNameFromCp1252(library)));
    if (error.empty()) error = reader.header(record, header);
    if (error.empty()) error = readSounds(reader, record, sounds);
    if (!error.empty()) {
        // This also blanks the library name and record number, so the caller must store them again
        // before another try.
        emptyRecord(found->record);
        return error;
    }
    found->sounds = std::move(sounds);
    fillLoadedRecord(found->record, header);
    // The record holds percent while the player takes mixer units, hence the conversion.
    state().player.setVolume(channel, volumeFromPercent(found->record.volume));
    return "";
}

bool clearChannel(int32_t channel) {
    Channel* found = findChannel(channel);
    if (!found) return false;
    dropSounds(channel);
    emptyRecord(found->record);
    return true;
}

void clearAllChannels() {
    for (int32_t channel = 1; channel <= kChannelCount; ++channel) clearChannel(channel);
}

// Goes by the record alone, so a channel that names a sound but has not been loaded counts too.
int32_t channelsHoldingASound() {
    const auto& channels = state().channels;
    return static_cast<int32_t>(std::count_if(channels.begin(), channels.end(), [](const Channel& channel) {
        return channel.record.recordNumber > 0 && !trimmedField(channel.record.libraryName).empty();
    }));
}

bool startSound(int32_t channel, int32_t sound, int32_t startByte) {
    const PlayableSound* playable = findSound(channel, sound);
    return playable && state().player.start(channel, sound, *playable, startByte);
}

// True means the sound exists, not that it was playing.
bool stopSound(int32_t channel, int32_t sound) {
    if (!findSound(channel, sound)) return false;
    state().player.stop(channel, sound);
    return true;
}

void stopAllSounds() { state().player.stopAll(); }

bool soundPlaying(int32_t channel, int32_t sound) {
    return findSound(channel, sound) && state().player.playing(channel, sound);
}

int32_t soundPosition(int32_t channel, int32_t sound) {
    return findSound(channel, sound) ? static_cast<int32_t>(state().player.position(channel, sound)) : 0;
}

int32_t soundBufferBytes(int32_t channel, int32_t sound) {
    const PlayableSound* playable = findSound(channel, sound);
    return playable ? static_cast<int32_t>(playable->info.dataBytes) : 0;
}

int32_t volumeFromPercent(int32_t percent) {
    // Adding 50 rounds to the nearest step. With a full volume of 128, 70 percent gives (8960 +
    // 50) / 100 = 90, where plain division would give 89.
    return (std::clamp(percent, 0, 100) * kMaxVolume + 50) / 100;
}

bool setChannelVolume(int32_t channel, int32_t volume) {
    // Sound 1 stands for the whole channel: if it is missing, nothing is loaded. The volume is in
    // mixer units, and the percentage in the record stays as it was.
    if (!findSound(channel, 1)) return false;
    state().player.setVolume(channel, volume);
    return true;
}

} // namespace tr10se
