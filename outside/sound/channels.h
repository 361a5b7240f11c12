// The library's 20 channels: their records, loading them from library files,
// and playing their sounds. Channels are 1 to 20 and sounds from 1; calls
// with anything else do nothing and report false or 0.
#pragma once

#include "tr10se.h"

#include <cstdint>
#include <string>

namespace tr10se {

void openOutput();

bool getChannelRecord(int32_t channel, SoundEffectChannel& record);
// Replaces the record. The loaded sounds stay only while the new record is
// still loaded (state non-zero) with the same library and record number.
bool setChannelRecord(int32_t channel, const SoundEffectChannel& record);

// Loads the record that the channel names from its library in the folder;
// "" or an error text, after which the channel is empty.
std::string loadChannel(const std::string& folder, int32_t channel);

// Stops the channel's sounds and empties it; its volume stays.
bool clearChannel(int32_t channel);
void clearAllChannels();

// Channels whose record names a library and a record above 0.
int32_t channelsHoldingASound();

bool startSound(int32_t channel, int32_t sound, int32_t startByte);
bool stopSound(int32_t channel, int32_t sound);
void stopAllSounds();
bool soundPlaying(int32_t channel, int32_t sound);
int32_t soundPosition(int32_t channel, int32_t sound);
int32_t soundBufferBytes(int32_t channel, int32_t sound);

// The mixer volume for a percentage (clamped to 0..100).
int32_t volumeFromPercent(int32_t percent);
bool setChannelVolume(int32_t channel, int32_t volume);

} // namespace tr10se
