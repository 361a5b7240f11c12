// Exports: the sound-effect settings and the validity of the cells' channels.

#include "tr10/sound_effects.h"

#include "engine/simulation/sound_effects.h"
#include "engine/state/simulation_state.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace sound_effects_exports {

using namespace tr10::sim;

namespace {

constexpr int32_t kStore = 1;

} // namespace

TR10_API void ACCESSSOUNDEFFECTSINFO(int32_t operation, SoundEffectsInfo* record) {
    if (!record) return;
    SoundEffectsInfo& info = tr10::state::simulation().soundEffects;
    if (operation == kStore) info = *record;
    else *record = info;
}

TR10_API int32_t REMOVEINVALIDSOUNDEFFECTASSIGNMENT(int32_t rungs, int32_t columns) {
    return removeUnsupportedSoundChannels(rungs, columns);
}

TR10_API int32_t GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(int32_t rungs, int32_t columns, int32_t channel) {
    return countCellsWithSoundChannel(rungs, columns, channel);
}

TR10_API int32_t CLEARSOUNDEFFECTSINSYMBOLSUSINGCHANNEL(int32_t rungs, int32_t columns, int32_t channel) {
    return clearSoundChannelOfSymbols(rungs, columns, channel);
}

} // namespace sound_effects_exports
