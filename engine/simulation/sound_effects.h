// Keeping the cells' sound-effect channels fit for the sounds loaded in the
// sound library's channels. Each routine visits the cells of rungs
// 1..rungs, both sides and columns 1..columns that the ladder index holds.
#pragma once

#include "engine/state/vocabulary.h"
#include "outside/sound/include/tr10se.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>

namespace tr10::sim {

// The sound library's channels, read once, against which the cells'
// channels are checked.
class SoundChannelCheck {
public:
    SoundChannelCheck();
    // Clears the cell's channel when it holds a symbol whose class type the
    // sound of that channel does not support; true when it did. Inline up to
    // the channel's test, as the walks call it for every cell.
    bool clearUnsupported(LadIndexCellShort& cell) const {
        return cell.soundChannel >= kFirstSoundChannel && cell.soundChannel <= kLastSoundChannel &&
               clearUnsupportedChannel(cell);
    }

private:
    bool clearUnsupportedChannel(LadIndexCellShort& cell) const;

    std::array<SoundEffectChannel, kLastSoundChannel + 1> m_channels{};
};

// Clears the channel of every symbol whose class type the sound of its
// channel does not support; returns how many were cleared.
int32_t removeUnsupportedSoundChannels(int32_t rungs, int32_t columns);

// How many cells of any kind have the channel.
int32_t countCellsWithSoundChannel(int32_t rungs, int32_t columns, int32_t channel);

// Clears the channel (1..20) of every symbol that uses it; returns how many.
int32_t clearSoundChannelOfSymbols(int32_t rungs, int32_t columns, int32_t channel);

} // namespace tr10::sim
