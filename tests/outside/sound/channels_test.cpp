/*
 * Exercises the twenty sound channels through their exported calls: storing records, loading
 * library sounds into them and emptying them again. The fixture's load puts a library record into
 * a channel and returns the error text, empty on success; read then fetches the channel's record.
 * Tests compare that record with the buffer sizes and play status, because a channel's record and
 * its sounds must change together. Channel state outlives a single call, so tests that loop over
 * cases load or clear the channel again before each one.
 */
#include "tests/outside/sound/sound_fixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace sound_testing;

namespace {

using SoundChannels = SoundFixture;

TEST_F(SoundChannels, RecordsRoundTripTheirBytes) {
    for (int32_t channel = 1; channel <= 20; ++channel) {
        uint8_t bytes[sizeof(SoundEffectChannel)];
        // The pattern shifts with the channel, so records stored in the wrong place show up. Byte
        // 1 of channel 1 is 32 and of channel 2 is 33. The bytes form no meaningful record, so
        // storing must not tidy the fields.
        for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + channel);
        SoundEffectChannel written;
        std::memcpy(&written, bytes, sizeof bytes);
        ASSERT_EQ(SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &written), 1);
        const SoundEffectChannel back = read(channel);
        EXPECT_EQ(std::memcmp(&back, bytes, sizeof bytes), 0) << "channel " << channel;
    }
}

TEST_F(SoundChannels, ChannelsOutsideOneToTwentyDoNothing) {
    ASSERT_EQ(load(1, 1), "");
    const SoundEffectChannel before = read(1);
    const SoundEffectChannel other = channelRecord(kLibrary, 2);
    // Each call is wrapped to take just the channel, so one loop can try them all. GET writes into
    // a copy, which leaves the saved record intact for the comparison at the end.
    const std::vector<std::pair<const char*, std::function<int32_t(int32_t)>>> calls{
        {"GET", [&](int32_t c) { SoundEffectChannel r = before; return GETSOUNDEFFECTCHANNELSTRUCTURE(c, &r); }},
        {"SET", [&](int32_t c) { return SETSOUNDEFFECTCHANNELSTRUCTURE(c, &other); }},
        {"CLEAR", [](int32_t c) { return CLEARSOUNDEFFECTCHANNEL(c); }},
        {"START", [](int32_t c) { return STARTSOUND(c, 1, 0); }},
        {"STOP", [](int32_t c) { return STOPSOUND(c, 1); }},
        {"STATUS", [](int32_t c) { return GETSOUNDSTATUS(c, 1); }},
        {"POSITION", [](int32_t c) { return GETSOUNDPOSITION(c, 1); }},
        {"BYTES", [](int32_t c) { return GETCHANNELBUFFERBYTES(c, 1); }},
        {"VOLUME", [](int32_t c) { return SETCHANNELVOLUME(c, 64); }},
    };
    // 0 and 21 are the nearest numbers outside the range; -1 and 1 << 30 would reach far from the
    // channels if used as an index unchecked.
    for (int32_t channel : {0, 21, -1, 1 << 30}) {
        for (const auto& [name, call] : calls) EXPECT_EQ(call(channel), 0) << name << " channel " << channel;
        EXPECT_NE(std::string(LOADSOUNDEFFECTCHANNEL(folder().c_str(), channel, 1)), "") << channel;
    }
    // Channel 1 was loaded beforehand, so a call that wrongly fell back to a valid channel would
    // show here in its record or its buffer.
    const SoundEffectChannel after = read(1);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(GETCHANNELBUFFERBYTES(1, 1), 16000);
}

TEST_F(SoundChannels, AChannelHoldsASoundWithALibraryNameAndARecord) {
    struct Case {
        const char* library;
        int32_t record;
        bool holds;
    };
    // A name of blanks counts as no name, and the record number must be above zero. Storing the
    // record is enough to make the channel count as used; no sound is loaded here.
    const Case cases[] = {{"Test.sel", 1, true}, {"Test.sel", 0, false}, {"", 3, false}, {"  ", 3, false},
                          {"Test.sel", -1, false}};
    for (const Case& c : cases) {
        // Cleared for each case so that the total reflects channel 7 alone.
        CLEARALLSOUNDEFFECTCHANNELS(2);
        const SoundEffectChannel record = channelRecord(c.library, c.record);
        SETSOUNDEFFECTCHANNELSTRUCTURE(7, &record);
        EXPECT_EQ(GETTOTALCHANNELSUSED(0), c.holds ? 1 : 0) << "'" << c.library << "' " << c.record;
    }
}

TEST_F(SoundChannels, ALibraryNamedWithLettersBeyondAsciiLoadsFromItsFileOnDisk) {
    // "Geräusche.sel" as the record stores it, in Windows-1252; on disk in UTF-8.
    std::filesystem::copy_file(libraryPath(), folder() + "/Ger\xC3\xA4usche.sel");
    // The single byte E4 is the Windows-1252 letter that UTF-8 writes as C3 A4, so the name must
    // be converted before the file is opened. The escape ends at the "u", which is not a
    // hexadecimal digit.
    EXPECT_EQ(load(3, 1, "Ger\xE4usche.sel"), "");
    EXPECT_EQ(GETTOTALCHANNELSUSED(0), 1);
}

TEST_F(SoundChannels, ClearAllEmptiesEveryChannel) {
    // Odd channels get record 2 and even ones record 1, so channel 20, the one started below,
    // holds the longer record.
    for (int32_t channel = 1; channel <= 20; ++channel) ASSERT_EQ(load(channel, 1 + channel % 2), "");
    ASSERT_EQ(GETTOTALCHANNELSUSED(0), 20);
    // The last channel is left playing, so clearing has to stop a sound as well as empty the
    // records.
    ASSERT_EQ(STARTSOUND(20, 1, 0), 1);

    CLEARALLSOUNDEFFECTCHANNELS(2);
    EXPECT_EQ(GETTOTALCHANNELSUSED(0), 0);
    for (int32_t channel = 1; channel <= 20; ++channel) {
        const SoundEffectChannel record = read(channel);
        EXPECT_EQ(record.state, 0);
        EXPECT_EQ(record.recordNumber, 0);
        EXPECT_EQ(trimmed(record.libraryName, 52), "");
        EXPECT_EQ(trimmed(record.soundName, 52), "");
        EXPECT_EQ(record.volume, 100) << "the volume stays";
        EXPECT_EQ(GETCHANNELBUFFERBYTES(channel, 1), 0);
    }
    EXPECT_EQ(GETSOUNDSTATUS(20, 1), 0);
}

TEST_F(SoundChannels, LoadingFillsStateNameAndClassTypes) {
    ASSERT_EQ(load(3, 1), "");
    const SoundEffectChannel record = read(3);
    EXPECT_NE(record.state, 0);
    // The name fills its 52 bytes with blanks and has no closing zero: 5 letters and 47 blanks. It
    // must therefore be read with an explicit length.
    EXPECT_EQ(std::string(record.soundName, 52), "Click" + std::string(47, ' '));
    EXPECT_EQ(trimmed(record.libraryName, 52), kLibrary);
    EXPECT_EQ(record.recordNumber, 1);
    const std::vector<int32_t> classTypes(record.classTypes, record.classTypes + 30);
    std::vector<int32_t> expected(30, 0);
    // Numbers are packed from the front and unused places stay 0, so a skipped item leaves no gap
    // in the list.
    expected[0] = 2, expected[1] = 7, expected[2] = 19;
    EXPECT_EQ(classTypes, expected) << "an item without a number is left out";
    EXPECT_EQ(GETCHANNELBUFFERBYTES(3, 1), 16000);
    EXPECT_EQ(GETCHANNELBUFFERBYTES(3, 2), 8000);
    // Record 1 has two sounds; asking for a third gives 0 rather than an error.
    EXPECT_EQ(GETCHANNELBUFFERBYTES(3, 3), 0);
}

TEST_F(SoundChannels, ReplacingARecordKeepsItsSoundsOnlyWhileTheSameRecordStaysLoaded) {
    struct Case {
        const char* name;
        std::function<void(SoundEffectChannel&)> change;
        bool keepsSounds;
    };
    // The library name is compared without its padding, so a zero in place of the last blank still
    // means the same library. Clearing the state drops the sounds even though library and record
    // number stay equal.
    const Case cases[] = {
        {"volume changed", [](SoundEffectChannel& r) { r.volume = 40; }, true},
        {"library name padded differently", [](SoundEffectChannel& r) { r.libraryName[51] = '\0'; }, true},
        {"state cleared", [](SoundEffectChannel& r) { r.state = 0; }, false},
        {"other record", [](SoundEffectChannel& r) { r.recordNumber = 2; }, false},
        {"other library", [](SoundEffectChannel& r) { r.libraryName[0] = 'X'; }, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(load(4, 1), "");
        ASSERT_EQ(STARTSOUND(4, 1, 0), 1);
        // The record is read back after loading, so it carries the loaded state and each case
        // differs from the stored record in a single field.
        SoundEffectChannel record = read(4);
        c.change(record);
        SETSOUNDEFFECTCHANNELSTRUCTURE(4, &record);
        EXPECT_EQ(GETCHANNELBUFFERBYTES(4, 1), c.keepsSounds ? 16000 : 0) << c.name;
        EXPECT_EQ(GETSOUNDSTATUS(4, 1), c.keepsSounds ? 1 : 0) << c.name;
    }
}

TEST_F(SoundChannels, AFailedLoadLeavesTheChannelEmpty) {
    struct Case {
        const char* name;
        std::string library;
        int32_t record;
        std::string error;
    };
    const Case cases[] = {
        {"record past the end", kLibrary, 3, "The library has no record 3; its records are 1 to 2."},
        {"no record", kLibrary, 0, "The channel names no sound effect library record to load."},
        {"no library", "", 1, "The channel names no sound effect library record to load."},
        {"missing library", "Missing.sel", 1, "File not found"},
    };
    for (const Case& c : cases) {
        // The channel is loaded and playing before each failure, so the checks prove that the old
        // sound is stopped and removed, not just that no new one arrived.
        ASSERT_EQ(load(5, 1), "");
        ASSERT_EQ(STARTSOUND(5, 1, 0), 1);
        EXPECT_EQ(load(5, c.record, c.library), c.error) << c.name;
        const SoundEffectChannel record = read(5);
        EXPECT_EQ(record.state, 0) << c.name;
        EXPECT_EQ(trimmed(record.soundName, 52), "") << c.name;
        EXPECT_EQ(record.classTypes[0], 0) << c.name;
        // A library name with record 3 would count as used if it were kept, so a total of 0 shows
        // that the failed load also drops the record's reference.
        EXPECT_EQ(GETTOTALCHANNELSUSED(0), 0) << c.name;
        EXPECT_EQ(GETSOUNDSTATUS(5, 1), 0) << c.name;
        EXPECT_EQ(GETCHANNELBUFFERBYTES(5, 1), 0) << c.name;
    }
}

} // namespace
