// The sound-effect helpers of the device tests.

#include "tests/support/sound_calls.h"

#include "outside/sound/include/tr10se.h"
#include "tr10.h"

#include <cstring>

namespace testing_support {

void enableSoundEffects(bool on) {
    // The engine's flag for on is -1, not 1.
    SoundEffectsInfo info{on ? -1 : 0, 1};
    ACCESSSOUNDEFFECTSINFO(1, &info);
}

std::string loadStandardSound(const std::string& folder, int32_t channel, int32_t record) {
    SoundEffectChannel wanted{};
    const std::string library = "Standard Library.sel";
    // Both names are fixed-width fields padded with spaces, without a terminating null. The sound
    // name stays blank, and the record number says which sound is wanted.
    std::memset(wanted.libraryName, ' ', sizeof wanted.libraryName);
    std::memset(wanted.soundName, ' ', sizeof wanted.soundName);
    std::memcpy(wanted.libraryName, library.data(), library.size());
    wanted.recordNumber = record;
    wanted.volume = 100;
    SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &wanted);
    return LOADSOUNDEFFECTCHANNEL(folder.c_str(), channel, 1);
}

std::vector<std::string> takeSoundCalls() {
    std::vector<std::string> calls;
    const std::string log = tr10seCallLog();
    // Splits the log at newlines: "a\nb\n" gives "a" and "b", with no empty entry at the end. A
    // last line without a newline is taken to the end of the log.
    for (size_t at = 0; at < log.size();) {
        const size_t end = log.find('\n', at);
        calls.push_back(log.substr(at, end - at));
        at = end == std::string::npos ? log.size() : end + 1;
    }
    // Recording starts again here, after the log has been copied, for the next look.
    tr10seRecordCalls(1);
    return calls;
}

std::string soundCallsOf(const std::function<void()>& work) {
    tr10seRecordCalls(1);
    work();
    // Copied before recording is switched off; a later takeSoundCalls() switches it on again.
    std::string calls = tr10seCallLog();
    tr10seRecordCalls(0);
    return calls;
}

} // namespace testing_support
