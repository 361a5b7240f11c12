// Sound effects and their 20 channels as the program hands them to the sound
// library: switching on and off, starting it, priming, handing over and loading.
#pragma once

#include "tr10.h"
#include "tr10se.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace simulation {

inline constexpr int32_t kSoundChannelCount = 20;
inline constexpr int32_t kMainBreakerChannel = 1;
inline constexpr int32_t kBackgroundChannel = 2;
// The enabled flag's value while sound effects are on.
inline constexpr int32_t kSoundEffectsOn = -1;

using SoundChannelSet = std::array<SoundEffectChannel, kSoundChannelCount>;

// What a channel (1..20) is for: the name the dialogs show and the symbol
// class types its sounds must suit, comma-separated.
struct SoundChannelRole {
    QString name;
    QString classTypes;
};
SoundChannelRole ChannelRole(int32_t channel);

// A channel holds a sound when it names a record above 0 of a library.
bool HoldsSound(const SoundEffectChannel& channel);
// A blank- or zero-padded text field of a channel record or a record header
// (a template's never-set field holds zero bytes), without its padding.
QString PaddedFieldText(const char* field, size_t width);
template <size_t N>
QString PaddedFieldText(const char (&field)[N]) {
    return PaddedFieldText(field, N);
}
// The library file a channel names, without its padding.
QString ChannelLibraryName(const SoundEffectChannel& channel);
// The path of a library file in the sound-effect library folder, spelled as
// on disk when only the letter case differs: in the user's folder when it
// holds the file, else in the shipped one; none for a blank name or one that
// reaches out of the folder.
std::optional<QString> LibraryFilePath(const QString& libraryFileName);
// The channel's library file in the sound-effect library folder; nothing
// when the channel names no library or a name that reaches out of the folder.
std::optional<QString> ChannelLibraryPath(const SoundEffectChannel& channel);

// The engine's copy of the enabled and started flags.
SoundEffectsInfo ReadSoundEffectsInfo();
void WriteSoundEffectsInfo(SoundEffectsInfo info);

// Switches sound effects on or off, starting the sound library when first
// on; the Options item "Sound Effects Enabled" shows the outcome.
void SetSoundEffectsEnabled(bool on);
// Starts the sound library for the main window and notes it started; false,
// after telling the user, when no audio output opens.
bool InitSoundEffects();
// Primes the library's 20 channels once at start-up; every channel ends
// unloaded with its own library, record and volume.
void ResetSoundEffectChannels();
// Loads, behind a progress window, every channel that holds a sound and is
// not loaded yet; a channel that fails is cleared and reported.
void LoadSoundEffectChannels();
// Gives the sound library channels 1 to 20 (element 0 is channel 1), each unloaded.
void SetSoundEffectChannels(const SoundChannelSet& channels);

} // namespace simulation
