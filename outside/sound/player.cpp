// Voices on the clock, made heard through SDL_mixer when a device is open.
// Every sound of every channel has its own mixer channel, so all of them can
// sound at once.

#include "outside/sound/player.h"

#include "platform/kernel/clock.h"
#include "platform/sound/audio_subsystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace tr10se {
namespace {

// Keeps a voice for each sound of each channel and works out from the clock, not from the device,
// whether it still plays and where. start() notes the tick and the start byte; playing() and
// position() compute the rest when asked, and only then is a voice that ran out marked inactive.
// With a device open, makeHeard() also hands the converted sound to the mixer channel of the same
// index. The mixer reads memory that the voices own, so a voice is halted before its buffers are
// changed or freed.
constexpr int kMixerChannels = kChannelCount * kMaxSoundsPerRecord;

// Both numbers count from 1 and are not checked here: channel 1 sound 1 gives 0, channel 2 sound 3
// gives 10, and channel 20 sound 8 gives 159, the last index.
int mixerChannel(int32_t channel, int32_t sound) { return (channel - 1) * kMaxSoundsPerRecord + (sound - 1); }

} // namespace

struct Player::Voice {
    bool active = false;
    uint32_t startTick = 0;
    int64_t startByte = 0;
    int64_t length = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 1;
    bool loops = false;

    // What the device hears: the sound converted to the device's format (made
    // at the first start and kept until the channel lets go), and the part of
    // it that plays now; a loop started part-way plays a rotated copy.
    Mix_Chunk* converted = nullptr;
    std::vector<uint8_t> rotated;
    // The mixer holds a pointer to this chunk while it plays, so the chunk must live as long as
    // the voice.
    Mix_Chunk heard{};

    // Cut down to a whole frame: 5 ms at 88200 bytes a second is 441 bytes, or 440 with 2-byte
    // frames. The unsigned subtraction stays right when the tick count wraps past zero.
    int64_t elapsedBytes() const {
        const uint32_t milliseconds = platform::kernel::tickCount() - startTick;
        const int64_t bytes = int64_t{milliseconds} * byteRate / 1000;
        return bytes - bytes % blockAlign;
    }
};

Player::Player() {
    for (int i = 0; i < kMixerChannels; ++i) m_voices.push_back(std::make_unique<Voice>());
    m_volumes.fill(kMaxVolume);
}

Player::~Player() {
    if (!m_audible) return;
    // The order matters: playback halts, then the chunks are freed, and only then does the mixer
    // that made them close.
    Mix_HaltChannel(-1);
    for (int32_t channel = 1; channel <= kChannelCount; ++channel) releaseChannel(channel);
    Mix_CloseAudio();
    platform::sound::StopAudioSubsystem();
}

void Player::openOutput() {
    if (m_audible || !platform::sound::StartAudioSubsystem()) return;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0 ||
        Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        platform::sound::StopAudioSubsystem();
        return;
    }
    m_deviceFrameBytes = static_cast<uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    Mix_AllocateChannels(kMixerChannels);
    m_audible = true;
    // Volumes set while silent were only stored. m_audible must already be true here, or
    // setVolume() would skip the mixer again.
    for (int32_t channel = 1; channel <= kChannelCount; ++channel) setVolume(channel, m_volumes[channel - 1]);
}

Player::Voice& Player::voice(int32_t channel, int32_t sound) { return *m_voices[mixerChannel(channel, sound)]; }

void Player::stop(int32_t channel, int32_t sound) {
    if (m_audible) Mix_HaltChannel(mixerChannel(channel, sound));
    voice(channel, sound).active = false;
}

bool Player::start(int32_t channel, int32_t sound, const PlayableSound& playable, int64_t startByte) {
    stop(channel, sound);
    Voice& v = voice(channel, sound);
    v.length = playable.info.dataBytes;
    v.byteRate = playable.info.format.byteRate();
    v.blockAlign = playable.info.format.blockAlign();
    v.loops = playable.loops;
    startByte = std::max<int64_t>(startByte, 0);
    // With 4-byte frames and a length of 1000, start byte 1003 becomes 1000: a loop wraps to 0,
    // while a plain sound is refused and its voice stays stopped.
    startByte -= startByte % v.blockAlign;
    if (v.loops) startByte %= v.length;
    if (startByte >= v.length) return false;
    v.active = true;
    v.startTick = platform::kernel::tickCount();
    v.startByte = startByte;
    if (m_audible) makeHeard(channel, sound, playable, startByte);
    return true;
}

void Player::makeHeard(int32_t channel, int32_t sound, const PlayableSound& playable, int64_t startByte) {
    Voice& v = voice(channel, sound);
    // The conversion is kept, so a different sound under the same numbers is heard only after
    // releaseChannel().
    if (!v.converted) {
        SDL_RWops* source = SDL_RWFromConstMem(playable.wavFile.data(), static_cast<int>(playable.wavFile.size()));
        v.converted = Mix_LoadWAV_RW(source, 1);
        if (!v.converted) return; // heard nothing; the voice still keeps time
    }
    const uint64_t deviceFrames = v.converted->alen / m_deviceFrameBytes;
    const uint64_t soundFrames = static_cast<uint64_t>(v.length / v.blockAlign);
    const auto total = static_cast<Uint32>(deviceFrames * m_deviceFrameBytes);
    // Scaled in frames, then turned into bytes, so it falls on a device frame: frame 100 of 22050,
    // converted to 44100 frames of 4 bytes, gives frame 200, byte 800.
    const auto offset = static_cast<Uint32>(static_cast<uint64_t>(startByte / v.blockAlign) * deviceFrames /
                                            soundFrames * m_deviceFrameBytes);
    Uint8* samples = v.converted->abuf;
    // The mixer repeats a chunk from its beginning, so a loop over A B C D entered at C is laid
    // out as C D A B.
    if (v.loops && offset > 0) {
        v.rotated.assign(samples + offset, samples + total);
        v.rotated.insert(v.rotated.end(), samples, samples + offset);
        v.heard = Mix_Chunk{0, v.rotated.data(), total, MIX_MAX_VOLUME};
    } else {
        v.heard = Mix_Chunk{0, samples + offset, total - offset, MIX_MAX_VOLUME};
    }
    if (v.heard.alen > 0) Mix_PlayChannel(mixerChannel(channel, sound), &v.heard, v.loops ? -1 : 0);
}

void Player::stopAll() {
    if (m_audible) Mix_HaltChannel(-1);
    for (auto& v : m_voices) v->active = false;
}

void Player::releaseChannel(int32_t channel) {
    for (int32_t sound = 1; sound <= kMaxSoundsPerRecord; ++sound) {
        stop(channel, sound);
        Voice& v = voice(channel, sound);
        if (v.converted) Mix_FreeChunk(v.converted);
        v.converted = nullptr;
        v.rotated.clear();
    }
}

bool Player::finishIfDone(Voice& v) {
    if (v.active && !v.loops && v.startByte + v.elapsedBytes() >= v.length) v.active = false;
    return !v.active;
}

bool Player::playing(int32_t channel, int32_t sound) { return !finishIfDone(voice(channel, sound)); }

// Gives 0 when the voice is not playing. A 1000-byte loop started at 600 stands at 100 once 500
// bytes have passed.
int64_t Player::position(int32_t channel, int32_t sound) {
    Voice& v = voice(channel, sound);
    if (finishIfDone(v)) return 0;
    int64_t at = v.startByte + v.elapsedBytes();
    if (v.loops) at %= v.length;
    // A playing sound has already handed its first frame to the mixer.
    return std::max<int64_t>(at, v.blockAlign);
}

void Player::setVolume(int32_t channel, int32_t volume) {
    m_volumes[channel - 1] = std::clamp(volume, 0, kMaxVolume);
    if (!m_audible) return;
    for (int32_t sound = 1; sound <= kMaxSoundsPerRecord; ++sound) {
        Mix_Volume(mixerChannel(channel, sound), m_volumes[channel - 1]);
    }
}

} // namespace tr10se
