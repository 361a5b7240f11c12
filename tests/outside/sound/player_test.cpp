/*
 * Plays sounds from a small library against a manual clock and checks where each one has got to.
 * The fixture loads channels 3 and 2 before each test; a test then starts a sound, advances the
 * clock and reads position and status, so nothing waits for real playback. Both sounds of channel
 * 3 and the loop of channel 2 run at 16 bytes a millisecond, which turns a clock step into an
 * expected byte position. Starting without an audio device must give the same arithmetic, and the
 * last test compares the text log of the calls.
 */
#include "tests/outside/sound/sound_fixture.h"

#include <cstdlib>

using namespace sound_testing;

namespace {

// Channel 3 holds record 1 (sound 1: 16000 bytes of 16-bit mono, sound 2:
// 8000 bytes of 8-bit stereo, both 16000 bytes a second); channel 2 holds
// record 2 (an 8000-byte loop at the same rate). Output goes to the audio
// driver the environment names (the tests run with the dummy driver).
class SoundPlaying : public SoundFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: it empties the channels, starts the manual clock and
        // writes the library that the two loads below read.
        SoundFixture::SetUp();
        ASSERT_EQ(INITSOUNDEFFECTS(0), 0);
        ASSERT_EQ(load(3, 1), "");
        ASSERT_EQ(load(2, 2), "");
    }
};

TEST_F(SoundPlaying, PositionsAndStatusFollowTheClockUntilTheSoundEnds) {
    struct Case {
        const char* name;
        int32_t channel;
        int32_t sound;
        int32_t startByte;
        uint32_t milliseconds;
        int32_t position;
        int32_t status;
    };
    // Expected position is the start byte rounded down to a whole frame plus 16 bytes a
    // millisecond: stereo from byte 3 gives 2 + 1600 = 1602. A one-shot sound that reaches its
    // length reports 0 for both values. A loop takes the remainder by its 8000 bytes: 7000 + 1600
    // = 8600 gives 600, and 60001 ms is 960016 bytes, 120 rounds and 16 over.
    const Case cases[] = {
        {"just started is already past its first frame", 3, 1, 0, 0, 2, 1},
        {"a quarter second in", 3, 1, 0, 250, 4000, 1},
        {"start byte aligned to a frame", 3, 1, 1001, 0, 1000, 1},
        {"one frame before the end", 3, 1, 8000, 499, 15984, 1},
        {"at the end", 3, 1, 8000, 500, 0, 0},
        {"long after the end", 3, 1, 0, 5000, 0, 0},
        {"stereo frames", 3, 2, 3, 100, 1602, 1},
        {"stereo at the end", 3, 2, 0, 500, 0, 0},
        {"loop wraps", 2, 1, 0, 750, 4000, 1},
        {"loop started near its end", 2, 1, 7000, 100, 600, 1},
        {"loop start byte past its length", 2, 1, 9000, 0, 1000, 1},
        {"loop a minute on", 2, 1, 0, 60001, 16, 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(STARTSOUND(c.channel, c.sound, c.startByte), 1) << c.name;
        advance(c.milliseconds);
        EXPECT_EQ(GETSOUNDPOSITION(c.channel, c.sound), c.position) << c.name;
        EXPECT_EQ(GETSOUNDSTATUS(c.channel, c.sound), c.status) << c.name;
        // The cases reuse the same channels and sounds, so each one leaves silence for the next.
        STOPALLSOUNDS(2);
    }
}

TEST_F(SoundPlaying, StartingAtTheEndPlaysNothingAndANegativeStartPlaysFromTheBeginning) {
    // Byte 16000 is the length of sound 1, so no frame is left to play and the start reports 0.
    EXPECT_EQ(STARTSOUND(3, 1, 16000), 0);
    EXPECT_EQ(GETSOUNDSTATUS(3, 1), 0);
    EXPECT_EQ(STARTSOUND(3, 1, -50), 1);
    advance(10);
    // A start of -50 counts as 0: 10 ms give 160, not 110.
    EXPECT_EQ(GETSOUNDPOSITION(3, 1), 160);
}

TEST_F(SoundPlaying, StartingAPlayingSoundRestartsIt) {
    ASSERT_EQ(STARTSOUND(3, 1, 0), 1);
    advance(300);
    ASSERT_EQ(STARTSOUND(3, 1, 100), 1);
    advance(10);
    // 100 + 160 from the second start; a sound that had simply gone on would be at 310 * 16 =
    // 4960.
    EXPECT_EQ(GETSOUNDPOSITION(3, 1), 260);
}

TEST_F(SoundPlaying, StopSoundStopsOneSoundAndStopAllEverything) {
    ASSERT_EQ(STARTSOUND(3, 1, 0), 1);
    // Two sounds of one channel play at the same time, so a stop has to name the sound as well as
    // the channel.
    ASSERT_EQ(STARTSOUND(3, 2, 0), 1);
    ASSERT_EQ(STARTSOUND(2, 1, 0), 1);
    advance(100);
    EXPECT_EQ(STOPSOUND(3, 1), 1);
    EXPECT_EQ(GETSOUNDSTATUS(3, 1), 0);
    EXPECT_EQ(GETSOUNDPOSITION(3, 1), 0);
    EXPECT_EQ(GETSOUNDSTATUS(3, 2), 1);
    EXPECT_EQ(GETSOUNDSTATUS(2, 1), 1);

    EXPECT_EQ(STOPALLSOUNDS(2), 1);
    for (const auto& [channel, sound] : {std::pair{3, 2}, std::pair{2, 1}}) {
        EXPECT_EQ(GETSOUNDSTATUS(channel, sound), 0);
        EXPECT_EQ(GETSOUNDPOSITION(channel, sound), 0);
    }
}

TEST_F(SoundPlaying, SoundsThatTheChannelLacksDoNothing) {
    // Channel 3 has sounds 1 and 2, so 0 and 3 fall just outside; channel 2 has a single sound,
    // and channel 9 was not loaded.
    for (const auto& [channel, sound] : {std::pair{3, 0}, std::pair{3, 3}, std::pair{2, 2}, std::pair{9, 1}}) {
        EXPECT_EQ(STARTSOUND(channel, sound, 0), 0);
        EXPECT_EQ(GETSOUNDSTATUS(channel, sound), 0);
        EXPECT_EQ(GETSOUNDPOSITION(channel, sound), 0);
        EXPECT_EQ(GETCHANNELBUFFERBYTES(channel, sound), 0);
        EXPECT_EQ(STOPSOUND(channel, sound), 0);
    }
}

TEST_F(SoundPlaying, VolumesAreMixerValuesAppliedToLoadedChannels) {
    struct Case {
        int32_t percent;
        int32_t value;
    };
    // Percent scales to 0..128 with the fraction dropped: 1 percent is 1.28 and gives 1, 75 gives
    // 96. Values outside 0..100 are held at the ends.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{50, 64}, Case{75, 96}, Case{100, 128}, Case{-5, 0},
                          Case{150, 128}}) {
        EXPECT_EQ(GETBUFFERVOLUMEVALUEFROMINDEX(c.percent), c.value) << c.percent;
    }
    EXPECT_EQ(SETCHANNELVOLUME(3, 64), 1);
    EXPECT_EQ(SETCHANNELVOLUME(9, 64), 0);
}

using SoundWithoutAnAudioDevice = SoundFixture;

TEST_F(SoundWithoutAnAudioDevice, SoundsStillFollowTheClock) {
    // Set before INITSOUNDEFFECTS, since SDL picks its driver when audio starts. The call still
    // returns 0, and 500 ms later the sound stands at 8000 as it would with a device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(INITSOUNDEFFECTS(0), 0);
    ASSERT_EQ(load(4, 1), "");
    ASSERT_EQ(STARTSOUND(4, 1, 0), 1);
    advance(500);
    EXPECT_EQ(GETSOUNDPOSITION(4, 1), 8000);
    advance(500);
    EXPECT_EQ(GETSOUNDSTATUS(4, 1), 0);
}

TEST_F(SoundPlaying, TheCallLogRecordsEveryCallInOrder) {
    tr10seRecordCalls(1);
    SETDLLTEMPPATH("/tmp/x");
    STARTSOUND(3, 1, 0);
    GETSOUNDPOSITION(0, 1);
    // A null string is logged as an empty one, so the log shows "" for the folder.
    LOADSOUNDEFFECTCHANNEL(nullptr, 21, 1);
    SoundLibraryRecordHeader header;
    // The address of the header stays out of the log: it would differ from run to run and could
    // not be compared.
    GETLIBRARYRECORDHEADER("a.sel", 1, 2, &header);
    STOPALLSOUNDS(2);
    GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND();
    EXPECT_STREQ(tr10seCallLog(), "SETDLLTEMPPATH(\"/tmp/x\")\n"
                                  "STARTSOUND(3,1,0)\n"
                                  "GETSOUNDPOSITION(0,1)\n"
                                  "LOADSOUNDEFFECTCHANNEL(\"\",21,1)\n"
                                  "GETLIBRARYRECORDHEADER(\"a.sel\",1,2)\n"
                                  "STOPALLSOUNDS(2)\n"
                                  "GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND()\n");
    // Switching recording off also empties the log, so neither the earlier lines nor the next call
    // appear.
    tr10seRecordCalls(0);
    STARTSOUND(3, 1, 0);
    EXPECT_STREQ(tr10seCallLog(), "");
}

} // namespace
