// The system sound player: a WAV file is played to its end on a device of its
// own (the dummy driver's under the tests) beside another device of the
// process; a file it cannot read, or no audio driver, gives false at once.

#include "platform/sound/wave_player.h"

#include "tests/support/temporary_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace wave_player_test {
namespace {

void appendLittleEndian(std::string& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV file of the given number of frames at 8000 frames a second.
std::string waveFile(uint32_t frames) {
    const uint32_t dataBytes = frames * 2;
    std::string bytes = "RIFF";
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);
    appendLittleEndian(bytes, 1, 2);     // PCM
    appendLittleEndian(bytes, 1, 2);     // mono
    appendLittleEndian(bytes, 8000, 4);  // frames a second
    appendLittleEndian(bytes, 16000, 4); // bytes a second
    appendLittleEndian(bytes, 2, 2);     // bytes a frame
    appendLittleEndian(bytes, 16, 2);    // bits a sample
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    bytes.append(dataBytes, '\x10');
    return bytes;
}

TEST(WavePlayer, PlaysAWaveFileToItsEnd) {
    testing_support::TemporaryFolder folder;
    const std::string path = folder.file("short.wav");
    testing_support::writeNewFile(path, waveFile(400));
    EXPECT_TRUE(platform::sound::playWaveFile(path));
}

// The sound library's mixer holds a device of its own the whole run: a
// sample played beside it must leave that device open and playing.
TEST(WavePlayer, AnotherDeviceOfTheProcessKeepsPlaying) {
    testing_support::TemporaryFolder folder;
    const std::string path = folder.file("short.wav");
    testing_support::writeNewFile(path, waveFile(400));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    SDL_AudioSpec wanted{};
    wanted.freq = 8000;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 1;
    wanted.samples = 256;
    const SDL_AudioDeviceID other = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    ASSERT_NE(other, 0u);
    SDL_PauseAudioDevice(other, 0);
    // Whether the player gets a device too is the driver's choice: the dummy
    // driver has one only, and the player then gives up at once.
    platform::sound::playWaveFile(path);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(other), SDL_AUDIO_PLAYING);
    SDL_CloseAudioDevice(other);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(WavePlayer, AFileItCannotReadIsNotPlayed) {
    testing_support::TemporaryFolder folder;
    const std::string cut = folder.file("cut.wav");
    testing_support::writeNewFile(cut, waveFile(400).substr(0, 30));
    const std::string text = folder.file("text.wav");
    testing_support::writeNewFile(text, "not a sound");
    for (const std::string& path : {cut, text, folder.file("missing.wav")}) {
        EXPECT_FALSE(platform::sound::playWaveFile(path)) << path;
    }
}

TEST(WavePlayer, WithoutAnAudioDriverNothingPlays) {
    testing_support::TemporaryFolder folder;
    const std::string path = folder.file("short.wav");
    testing_support::writeNewFile(path, waveFile(400));
    const char* const set = std::getenv("SDL_AUDIODRIVER");
    const std::string before = set ? set : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const bool played = platform::sound::playWaveFile(path);
    if (set) {
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_FALSE(played);
}

} // namespace
} // namespace wave_player_test
