// The channel setup's work on the 20 sound channels: the row a channel shows,
// giving a channel a library's record and taking its sound away, each change
// going at once to the sound library (the diagram's channels) or into the
// project template.
#pragma once

#include "app/simulation/channel_sounds.h"

#include <QString>
#include <cstdint>

namespace simulation {

// What a channel without a sound shows for its library and its sound.
inline constexpr char kNoSound[] = "<None>";

// What a channel shows: its name, its library without the extension and its
// sound's name; kNoSound twice for a channel without a sound.
struct SoundChannelRow {
    QString channelName;
    QString libraryName;
    QString soundName;
};
SoundChannelRow ReadSoundChannelRow(int32_t setupType, int32_t channel);

// A record chosen in the library browser: the library's name without ".sel"
// and the record number.
struct ChosenSound {
    QString libraryName;
    int32_t record = 0;
};

// A channel stores its library's file name as Windows-1252: true for a name
// with a letter that encoding cannot hold, after a message that names it.
bool RefusesChannelLibraryName(const QString& libraryName);

// Gives the channel the chosen record. For the diagram's channels the
// diagram is marked modified first; when the new sound suits other class
// types than the present one while symbols use the channel, the user is
// asked: false when they keep the channel as it was. A library whose name
// the channel cannot hold is refused as above: false.
bool ChooseChannelSound(int32_t setupType, int32_t channel, const ChosenSound& chosen);
// The channel keeps no sound.
void RemoveChannelSound(int32_t setupType, int32_t channel);

// Two class-type lists are the same when, trimmed and split at the commas,
// their items are the same texts in the same order; an empty list is the same
// as no other.
bool SameClassTypeLists(const QString& left, const QString& right);

} // namespace simulation
