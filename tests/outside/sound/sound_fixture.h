// A small sound-effect library written for each test, and a fixture that
// starts every test with empty channels, silence and a manual clock.
#pragma once

#include "tr10se.h"

#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"
#include "platform/kernel/clock.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace sound_testing {

using tr10se::LibraryRecord;
using tr10se::LibrarySound;
using tr10se::PcmFormat;

// A sawtooth of the given number of sample frames.
inline LibrarySound toneSound(const PcmFormat& format, uint32_t frames, bool loops) {
    std::vector<uint8_t> samples(static_cast<size_t>(frames) * format.blockAlign());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 7);
    return {tr10se::makeWavFile(format, samples), loops};
}

inline constexpr PcmFormat kMono16{1, 8000, 16}; // 16000 bytes a second
inline constexpr PcmFormat kStereo8{2, 8000, 8}; // 16000 bytes a second

// Record 1 "Click": two one-shot sounds of 1 s and 0.5 s; record 2 "Hum": a
// 0.5 s loop.
inline std::vector<LibraryRecord> testRecords() {
    return {
        {tr10se::makeRecordHeader("Click", " 2, 7 ,x, 19", "act, return"),
         {toneSound(kMono16, 8000, false), toneSound(kStereo8, 4000, false)}},
        {tr10se::makeRecordHeader("Hum", "-2", "loop"), {toneSound(kMono16, 4000, true)}},
    };
}

inline SoundEffectChannel channelRecord(const std::string& library, int32_t record, int32_t volume = 100) {
    SoundEffectChannel channel;
    std::memset(&channel, 0, sizeof channel);
    std::memset(channel.libraryName, ' ', sizeof channel.libraryName);
    std::memset(channel.soundName, ' ', sizeof channel.soundName);
    std::memcpy(channel.libraryName, library.data(), library.size());
    channel.recordNumber = record;
    channel.volume = volume;
    return channel;
}

inline std::string trimmed(const char* field, size_t width) {
    std::string text(field, width);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class SoundFixture : public ::testing::Test {
protected:
    static constexpr const char* kLibrary = "Test.sel";

    void SetUp() override {
        CLEARALLSOUNDEFFECTCHANNELS(2);
        platform::kernel::useManualClock(5000, {});
        ASSERT_EQ(tr10se::writeLibrary(libraryPath(), testRecords()), "");
    }
    void TearDown() override {
        CLEARALLSOUNDEFFECTCHANNELS(2);
        platform::kernel::useSystemClock();
    }

    std::string libraryPath() const { return m_folder.file(kLibrary); }
    const std::string& folder() const { return m_folder.path(); }
    std::set<std::string> folderEntries() const { return m_folder.entries(); }

    // Names the record in the channel and loads it; "" or the error text.
    std::string load(int32_t channel, int32_t record, const std::string& library = kLibrary) {
        const SoundEffectChannel wanted = channelRecord(library, record);
        SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &wanted);
        return LOADSOUNDEFFECTCHANNEL(folder().c_str(), channel, 1);
    }

    SoundEffectChannel read(int32_t channel) {
        SoundEffectChannel record;
        std::memset(&record, 0x5A, sizeof record);
        GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
        return record;
    }

    static void advance(uint32_t milliseconds) { platform::kernel::advanceManualClock(milliseconds); }

private:
    testing_support::TemporaryFolder m_folder;
};

} // namespace sound_testing
