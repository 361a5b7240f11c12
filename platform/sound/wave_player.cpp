// The WAV player on SDL2: an audio device opened for the one sound, fed from a
// queue, closed once the queue has drained. It never touches the mixer and
// channels the sound-effect library opens; SDL counts the audio subsystem's
// users, so starting and stopping it here leaves theirs running.

#include "platform/sound/wave_player.h"

#include "platform/sound/audio_subsystem.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>

namespace platform::sound {
namespace {

// Time the device may take beyond the sound's length before the wait gives up.
constexpr std::chrono::milliseconds kDrainAllowance{250};
constexpr Uint32 kPollMilliseconds = 5;

// A device buffer of about 30 ms or less: the device is closed only once its
// last buffer has played, and closing takes a few buffers' time.
Uint16 shortBufferFrames(int frequency) {
    Uint16 frames = 64;
    while (frames < 8192 && frames * 2 <= frequency / 32) frames = static_cast<Uint16>(frames * 2);
    return frames;
}

class AudioSubsystem {
public:
    AudioSubsystem() : m_up(StartAudioSubsystem()) {}
    ~AudioSubsystem() {
        if (m_up) StopAudioSubsystem();
    }
    AudioSubsystem(const AudioSubsystem&) = delete;
    AudioSubsystem& operator=(const AudioSubsystem&) = delete;
    bool up() const { return m_up; }

private:
    bool m_up;
};

// A WAV file's samples in the format the file gives.
class LoadedWave {
public:
    explicit LoadedWave(const std::string& path) {
        if (!SDL_LoadWAV(path.c_str(), &m_spec, &m_samples, &m_length)) m_samples = nullptr;
    }
    ~LoadedWave() { SDL_FreeWAV(m_samples); }
    LoadedWave(const LoadedWave&) = delete;
    LoadedWave& operator=(const LoadedWave&) = delete;

    bool loaded() const { return m_samples != nullptr && m_length > 0; }
    const SDL_AudioSpec& spec() const { return m_spec; }
    const Uint8* samples() const { return m_samples; }
    Uint32 length() const { return m_length; }

    std::chrono::milliseconds duration() const {
        const uint64_t bytesPerSecond =
            uint64_t{SDL_AUDIO_BITSIZE(m_spec.format) / 8u} * m_spec.channels * static_cast<uint64_t>(m_spec.freq);
        return std::chrono::milliseconds(bytesPerSecond == 0 ? 0 : uint64_t{m_length} * 1000 / bytesPerSecond);
    }

private:
    SDL_AudioSpec m_spec{};
    Uint8* m_samples = nullptr;
    Uint32 m_length = 0;
};

// An output device in the wave's format; SDL converts to what the hardware takes.
class OutputDevice {
public:
    explicit OutputDevice(const SDL_AudioSpec& wanted) {
        SDL_AudioSpec request = wanted;
        request.callback = nullptr;
        request.userdata = nullptr;
        request.samples = shortBufferFrames(wanted.freq);
        m_id = SDL_OpenAudioDevice(nullptr, 0, &request, &m_obtained, 0);
    }
    ~OutputDevice() {
        if (m_id != 0) SDL_CloseAudioDevice(m_id);
    }
    OutputDevice(const OutputDevice&) = delete;
    OutputDevice& operator=(const OutputDevice&) = delete;

    bool open() const { return m_id != 0; }
    SDL_AudioDeviceID id() const { return m_id; }

    // How long the device's own buffer takes to play out.
    std::chrono::milliseconds bufferTime() const {
        if (m_obtained.freq <= 0) return {};
        return std::chrono::milliseconds(uint64_t{m_obtained.samples} * 1000 / static_cast<uint64_t>(m_obtained.freq) + 1);
    }

private:
    SDL_AudioDeviceID m_id = 0;
    SDL_AudioSpec m_obtained{};
};

void waitUntilHeard(const OutputDevice& device, std::chrono::milliseconds duration) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + duration + device.bufferTime() + kDrainAllowance;
    while (SDL_GetQueuedAudioSize(device.id()) > 0 && Clock::now() < deadline) SDL_Delay(kPollMilliseconds);
    // The queue is empty once the device has taken the last samples into its buffer.
    const Clock::time_point bufferPlayed = Clock::now() + device.bufferTime();
    while (Clock::now() < bufferPlayed && Clock::now() < deadline) SDL_Delay(kPollMilliseconds);
}

} // namespace

bool playWaveFile(const std::string& path) {
    const LoadedWave wave(path);
    if (!wave.loaded()) return false;
    const AudioSubsystem audio;
    if (!audio.up()) return false;
    const OutputDevice device(wave.spec());
    if (!device.open() || SDL_QueueAudio(device.id(), wave.samples(), wave.length()) != 0) return false;
    SDL_PauseAudioDevice(device.id(), 0);
    waitUntilHeard(device, wave.duration());
    return true;
}

} // namespace platform::sound
