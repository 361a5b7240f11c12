// Playing the channels' sounds: one voice for each sound of each channel.
// A voice's play position follows the system clock, so positions and statuses
// are the same with an audio device, without one, and under a manual test
// clock; the device, when it opens, only makes the voices heard.
#pragma once

#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct Mix_Chunk;

namespace tr10se {

inline constexpr int32_t kChannelCount = 20;
inline constexpr int32_t kMaxVolume = 128;

// A sound as a voice plays it: its checked WAV file and whether it loops.
struct PlayableSound {
    std::vector<uint8_t> wavFile;
    WavInfo info;
    bool loops = false;
};

class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Opens the audio device once; without one the player stays silent.
    void openOutput();

    // Plays the sound from a byte of its samples, restarting its voice.
    // False when that byte lies at or past the end of a sound that does not loop.
    bool start(int32_t channel, int32_t sound, const PlayableSound& playable, int64_t startByte);
    void stop(int32_t channel, int32_t sound);
    void stopAll();
    // Stops the channel's voices and lets go of everything made from its
    // sounds; call before the sounds themselves go.
    void releaseChannel(int32_t channel);

    bool playing(int32_t channel, int32_t sound);
    int64_t position(int32_t channel, int32_t sound);

    // 0 silent to kMaxVolume; applies at once and to later starts.
    void setVolume(int32_t channel, int32_t volume);

private:
    struct Voice;

    Voice& voice(int32_t channel, int32_t sound);
    void makeHeard(int32_t channel, int32_t sound, const PlayableSound& playable, int64_t startByte);
    bool finishIfDone(Voice& voice);

    bool m_audible = false;
    uint32_t m_deviceFrameBytes = 0;
    std::vector<std::unique_ptr<Voice>> m_voices;
    std::array<int32_t, kChannelCount> m_volumes;
};

} // namespace tr10se
