// The generated standard library, as the default channels of a new diagram
// and the program's dialogs use it.
#include "tests/outside/sound/sound_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace sound_testing;
using testing_support::readBytes;

namespace {

// The folder comes from the build as a macro. Loading a channel takes folder and name apart, while
// the calls that read the library directly take the joined path.
const std::string kFolder = SOUND_LIBRARY_FOLDER;
const std::string kName = "Standard Library.sel";
const std::string kPath = kFolder + "/" + kName;

struct DefaultChannel {
    int32_t channel;
    int32_t record;
    int32_t volume;
};
// The channel numbers run from 1 to 15 without a gap or repeat; the total of used channels checked
// below depends on that.
constexpr DefaultChannel kDefaults[] = {
    {1, 1, 85},   {2, 2, 75},   {3, 6, 100},   {4, 7, 100},   {5, 8, 100},   {6, 9, 100},   {7, 10, 100}, {8, 12, 100},
    {9, 13, 100}, {10, 14, 100}, {11, 15, 100}, {12, 16, 100}, {13, 17, 100}, {14, 18, 100}, {15, 21, 100},
};

// Splits a comma-separated list into integers. A missing comma is clamped to the end of the text,
// so the last item is taken too and the loop then stops. "2, 7" gives 2 and 7, as atoi skips the
// blank; an item that is no number gives 0, and an empty list gives no items.
std::vector<int32_t> numbers(const std::string& list) {
    std::vector<int32_t> items;
    for (size_t at = 0; at < list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        items.push_back(std::atoi(list.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    return items;
}

// The class types a channel's sound must suit.
std::string roleList(int32_t channel) {
    // Channels 1 and 2 each have one negative class of their own; from channel 3 on, any class
    // that supports sound will do.
    if (channel <= 2) return channel == 1 ? "-1" : "-2";
    return GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND();
}

// Runs a shell command and returns what it wrote to standard output. A pipe that cannot be opened
// gives the same empty text as a command that prints nothing, so callers can't tell the two apart.
std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

class StandardSoundLibrary : public SoundFixture {
protected:
    // Like the fixture's load, but from the generated library instead of the small one in the
    // temporary folder.
    std::string loadStandard(int32_t channel, int32_t record, int32_t volume = 100) {
        const SoundEffectChannel wanted = channelRecord(kName, record, volume);
        SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &wanted);
        return LOADSOUNDEFFECTCHANNEL(kFolder.c_str(), channel, 1);
    }

    // The 16-bit samples of an extracted sound.
    std::vector<int16_t> samples(int32_t record, int32_t n) {
        const std::string file = folder() + "/sample.wav";
        EXPECT_EQ(EXTRACTWAVFILEFROMLIBRARY(kPath.c_str(), 1, record, n, file.c_str(), nullptr, nullptr, nullptr), 1);
        const std::string bytes = readBytes(file);
        // A plain PCM WAV file has 44 bytes of header before its samples; the rest is divided by
        // two for 16-bit values. This fits only sounds stored in that form.
        std::vector<int16_t> values((bytes.size() - 44) / 2);
        std::memcpy(values.data(), bytes.data() + 44, values.size() * 2);
        return values;
    }
};

TEST_F(StandardSoundLibrary, DefaultChannelsLoadSoundsThatSuitTheirRoles) {
    for (const DefaultChannel& d : kDefaults) {
        ASSERT_EQ(loadStandard(d.channel, d.record, d.volume), "") << "channel " << d.channel;
        const SoundEffectChannel record = read(d.channel);
        EXPECT_NE(record.state, 0);
        EXPECT_NE(trimmed(record.soundName, 52), "") << "channel " << d.channel;
        EXPECT_EQ(record.volume, d.volume);
        // One class in common is enough. Zero entries of the record are unused places and are
        // skipped, so they can't match a zero that came from parsing the list.
        const std::vector<int32_t> role = numbers(roleList(d.channel));
        EXPECT_TRUE(std::any_of(std::begin(record.classTypes), std::end(record.classTypes),
                                [&](int32_t t) { return t != 0 && std::count(role.begin(), role.end(), t); }))
            << "channel " << d.channel;
        // Asks the library file the same question, without going through the loaded channel.
        EXPECT_EQ(SOUNDSUPPORTSSYMBOLCLASS(roleList(d.channel).c_str(), kPath.c_str(), 1, d.record), 1)
            << "channel " << d.channel;
        EXPECT_GT(GETCHANNELBUFFERBYTES(d.channel, 1), 0);
    }
    // The fixture emptied the channels beforehand, so the total is exactly the number of defaults
    // loaded here.
    EXPECT_EQ(GETTOTALCHANNELSUSED(0), 15);
}

TEST_F(StandardSoundLibrary, EveryChannelLoadsThePrimingRecord) {
    // Uses EXPECT rather than ASSERT, so one run names every channel that refuses the record.
    for (int32_t channel = 1; channel <= 20; ++channel) EXPECT_EQ(loadStandard(channel, 21), "") << channel;
}

TEST_F(StandardSoundLibrary, EveryRecordHasANameAClassListAndSounds) {
    EXPECT_EQ(GETLIBRARYTYPE(kPath.c_str()), 1);
    const std::string bytes = readBytes(kPath);
    // The record count is read from bytes 4 to 7 of the file, so a shorter file has to stop the
    // test before the copy.
    ASSERT_GE(bytes.size(), 8u);
    int32_t count = 0;
    std::memcpy(&count, bytes.data() + 4, 4);
    // Record 21 is the highest that these tests and the default channels use; further records are
    // allowed, and the loop covers them as well.
    EXPECT_GE(count, 21);
    for (int32_t record = 1; record <= count; ++record) {
        SoundLibraryRecordHeader header;
        ASSERT_STREQ(GETLIBRARYRECORDHEADER(kPath.c_str(), 1, record, &header), "");
        // The header fields have a fixed width padded with blanks, so a field that trims to
        // nothing is an empty one.
        EXPECT_NE(trimmed(header.soundName, 52), "") << record;
        EXPECT_NE(trimmed(header.classTypes, 100), "") << record;
        EXPECT_GT(GETTOTALWAVFILESINRECORD(kPath.c_str(), record), 0) << record;
    }
}

TEST_F(StandardSoundLibrary, RecordsHoldTheSoundsTheirRolesPlay) {
    struct Case {
        const char* role;
        int32_t record;
        int32_t sounds;
    };
    const Case cases[] = {{"main breaker", 1, 3}, {"background", 2, 1}, {"contacts", 6, 2},
                          {"horn", 8, 1},         {"motor", 18, 7},     {"counter", 21, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(GETTOTALWAVFILESINRECORD(kPath.c_str(), c.record), c.sounds) << c.role;
    }
}

TEST_F(StandardSoundLibrary, MotorStopsAreAsLongAsTheirStarts) {
    for (int32_t record : {18, 19}) {
        ASSERT_EQ(loadStandard(11, record), "");
        // Sounds 1 and 3 are compared as one pair, 4 and 6 as another. Equal byte counts mean
        // equal durations only because the sounds of a pair share one format.
        EXPECT_EQ(GETCHANNELBUFFERBYTES(11, 1), GETCHANNELBUFFERBYTES(11, 3)) << record;
        EXPECT_EQ(GETCHANNELBUFFERBYTES(11, 4), GETCHANNELBUFFERBYTES(11, 6)) << record;
    }
}

// Running sounds loop until stopped and join their end to their start without
// a step; one-shot sounds end.
TEST_F(StandardSoundLibrary, RunningSoundsLoopSeamlesslyAndOthersEnd) {
    struct Case {
        int32_t record;
        int32_t sound;
        bool loops;
    };
    const Case cases[] = {{1, 1, false}, {2, 1, true},  {4, 1, true},   {6, 1, false},  {8, 1, true},
                          {9, 1, true},  {11, 1, true}, {18, 1, false}, {18, 2, true},  {18, 3, false},
                          {18, 5, true}, {18, 7, true}, {19, 2, true},  {21, 2, false}};
    for (const Case& c : cases) {
        ASSERT_EQ(loadStandard(3, c.record), "");
        ASSERT_EQ(STARTSOUND(3, c.sound, 0), 1);
        // A minute on the manual clock costs no real time and is longer than any one-shot sound
        // listed, so whatever still plays must be a loop.
        advance(60000);
        EXPECT_EQ(GETSOUNDSTATUS(3, c.sound), c.loops ? 1 : 0) << c.record << "/" << c.sound;
        // Every case loads its record into channel 3, so the sound is stopped before the next
        // load.
        STOPALLSOUNDS(2);
        if (!c.loops) continue;
        const std::vector<int16_t> values = samples(c.record, c.sound);
        int largestStep = 0;
        // The largest jump between neighbouring samples is the measure for the seam. If it were
        // 900 inside the sound, a jump of 1200 from the last sample back to the first would fail
        // as an audible click. The subtraction is done in int, so opposite extremes of 16 bits
        // don't overflow.
        for (size_t i = 1; i < values.size(); ++i) largestStep = std::max(largestStep, std::abs(values[i] - values[i - 1]));
        EXPECT_LE(std::abs(values.front() - values.back()), largestStep) << c.record << "/" << c.sound;
    }
}

TEST_F(StandardSoundLibrary, ExtractedSoundsAreWavFilesThatOtherPlayersRead) {
    // The shell prints the path of soxi when it finds it and nothing otherwise; without the tool
    // the test is skipped, not failed.
    if (run("command -v soxi").empty()) GTEST_SKIP() << "soxi is not installed";
    const std::string file = folder() + "/sample.wav";
    for (int32_t record : {1, 2, 18, 21}) {
        int32_t bytes = 0;
        ASSERT_EQ(EXTRACTWAVFILEFROMLIBRARY(kPath.c_str(), 1, record, 1, file.c_str(), &bytes, nullptr, nullptr), 1);
        EXPECT_EQ(run("soxi -t '" + file + "'"), "wav\n");
        EXPECT_EQ(run("soxi -r '" + file + "'"), "22050\n");
        // soxi counts samples, while the extraction reports bytes of sound data: two bytes each in
        // 16-bit mono. Its answer ends with a newline, which belongs to the comparison.
        EXPECT_EQ(run("soxi -s '" + file + "'"), std::to_string(bytes / 2) + "\n");
    }
}

} // namespace
