// Sound-effect channels of the cells against the class types the sound
// library's channels support.

#include "engine/simulation/sound_effects.h"

#include "engine/model/symbol_table.h"
#include "engine/model/used_cells.h"
#include "engine/state/ladder_index.h"
#include "engine/state/symbols.h"
#include "engine/state/vocabulary.h"
#include "outside/sound/include/tr10se.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tr10::sim {
namespace {

// Phase monitors take the sounds of the class type they are tested with.
constexpr int32_t kPhaseMonitorSoundClassType = 7;

// Also guards the indexing of the channel records, which have no slot beyond kLastSoundChannel.
bool isChannel(int32_t channel) { return channel >= kFirstSoundChannel && channel <= kLastSoundChannel; }

// Calls visit(cell) for every cell of the range that exists; returns how
// many visits returned true.
template <class Visit>
int32_t countCells(int32_t rungs, int32_t columns, Visit visit) {
    int32_t count = 0;
    // The cell is passed by reference, so a visit may change it as well as judge it; the count is
    // then the number of cells changed.
    model::forEachCellOfRangeInStorageOrder(
        rungs, columns, [&](LadIndexCellShort& cell, int32_t, int32_t, int32_t) { count += visit(cell) ? 1 : 0; });
    return count;
}

using ChannelRecords = std::array<SoundEffectChannel, kLastSoundChannel + 1>;

// A phase monitor is looked up as class type 7, so a channel supports it exactly when 7 is in the
// channel's list.
bool supports(const SoundEffectChannel& channel, int32_t classType) {
    if (classType == kPhaseMonitorClassType) classType = kPhaseMonitorSoundClassType;
    return std::find(std::begin(channel.classTypes), std::end(channel.classTypes), classType) !=
           std::end(channel.classTypes);
}

} // namespace

int32_t removeUnsupportedSoundChannels(int32_t rungs, int32_t columns) {
    ChannelRecords channels{};
    // Records are stored under their own channel number, which leaves slot 0 unused. Reading them
    // before the walk saves a library call per cell.
    for (int32_t channel = kFirstSoundChannel; channel <= kLastSoundChannel; ++channel) {
        GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &channels[static_cast<size_t>(channel)]);
    }
    const model::SymbolTable& symbols = state::symbols();
    return countCells(rungs, columns, [&](LadIndexCellShort& cell) {
        // Must come before the lookup in channels, as the cell's value is used there as an index.
        if (!isChannel(cell.soundChannel)) return false;
        const LadSymbolShort* symbol = model::symbolInCell(symbols, cell);
        // A cell without a symbol keeps its channel, because there is no class type to check it
        // against.
        if (!symbol) return false;
        if (supports(channels[cell.soundChannel], symbol->classType)) return false;
        cell.soundChannel = 0;
        return true;
    });
}

// The channel is not range-checked, so 0 counts the existing cells whose channel is 0.
int32_t countCellsWithSoundChannel(int32_t rungs, int32_t columns, int32_t channel) {
    return countCells(rungs, columns, [&](const LadIndexCellShort& cell) { return cell.soundChannel == channel; });
}

int32_t clearSoundChannelOfSymbols(int32_t rungs, int32_t columns, int32_t channel) {
    // Without this test, channel 0 would match symbols that have no channel and count them as
    // cleared.
    if (!isChannel(channel)) return 0;
    return countCells(rungs, columns, [&](LadIndexCellShort& cell) {
        // A cell that has the channel but no symbol is left alone, so the result can be lower than
        // that of countCellsWithSoundChannel.
        if (cell.symbolPointer <= 0 || cell.soundChannel != channel) return false;
        cell.soundChannel = 0;
        return true;
    });
}

} // namespace tr10::sim
