// The channels' volumes as the volume window shows and sets them, for the
// diagram's channels (heard at once when loaded) or the project template's.
#pragma once

#include <QString>
#include <cstdint>

namespace simulation {

// What a channel's row shows: the sound's name (empty while the channel is
// not used) and its volume in percent.
struct ChannelVolume {
    QString description;
    int32_t volume = 0;
};

// A loaded channel names the sound the library holds, so that it still shows
// when its library file has gone; an unloaded one the name in its record's header.
ChannelVolume ReadChannelVolume(int32_t setupType, int32_t channel);

// Stores the volume of channel c. A loaded diagram channel plays at it at
// once; a change of the diagram marks it modified.
void SetChannelVolume(int32_t setupType, int32_t channel, int32_t volume);

} // namespace simulation
