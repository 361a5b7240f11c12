// What every relay's turn shares: sounds on the cell's channel, the
// remaining delay shown beside the symbol and remembered in the circuit-run
// entry, and the box erased when a delay ends, unless the device is faulty.

#include "engine/render/status_overlays.h"
#include "outside/sound/include/tr10se.h"
#include "tests/support/relay_ladder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::RelayBench;
using testing_support::RelayLadder;
using testing_support::RelaySetup;
using testing_support::SimulationRun;

void channelSuits(int32_t channel, int32_t classType) {
    SoundEffectChannel record{};
    GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    record.classTypes[0] = classType;
    SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
}

TEST(RelaySounds, PlayOnTheCellsChannelOnlyWithSoundEffectsOn) {
    struct Case {
        const char* name;
        int32_t symbolClass;
        int32_t (*familyTest)();
        int32_t enabled;
        int32_t channel;
        std::string calls;
    };
    const Case cases[] = {
        {"standard relay", 7, TEST2WIRESTANDARDRELAYS, -1, 3, "STARTSOUND(3,1,0)\nSTARTSOUND(3,2,0)\n"},
        {"alternating relay", 12, TEST2WIREALTERNATINGRELAYS, -1, 4, "STARTSOUND(4,1,0)\nSTARTSOUND(4,2,0)\n"},
        {"sound effects off", 7, TEST2WIRESTANDARDRELAYS, 0, 3, ""},
        {"no channel", 7, TEST2WIRESTANDARDRELAYS, -1, 0, ""},
        {"an interval relay plays nothing", 10, TEST2WIREINTERVALRELAYS, -1, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLEARALLSOUNDEFFECTCHANNELS(2);
        if (c.channel != 0) channelSuits(c.channel, 7);
        RelayBench bench({.symbolClass = c.symbolClass, .soundChannel = c.channel});
        ASSERT_EQ(RelayLadder::cell(RelayLadder::kDevice).soundChannel, c.channel);
        SoundEffectsInfo info{c.enabled, 1};
        ACCESSSOUNDEFFECTSINFO(1, &info);
        tr10seRecordCalls(1);
        bench.ladder.setFeed(true);
        c.familyTest();
        bench.ladder.setFeed(false);
        c.familyTest();
        EXPECT_EQ(tr10seCallLog(), c.calls);
        tr10seRecordCalls(0);
        info.enabled = 0;
        ACCESSSOUNDEFFECTSINFO(1, &info);
    }
    CLEARALLSOUNDEFFECTCHANNELS(2);
}

// The remaining release delay is drawn beside the symbol while it runs and
// remembered; when it ends a sound relay's box goes, a faulty one's stays.
TEST(RemainingDelay, IsShownWhileItRunsAndErasedUnlessFaulty) {
    for (const int32_t fault : {0, 3}) {
        SCOPED_TRACE(fault);
        RelayBench bench({.secondDelay = 2.0f, .faultCode = fault});
        const auto [rung, side, column] = RelayLadder::kDevice;
        const PaneRect box = tr10::render::statusBoxOf(side, bench.fixture.symbolBox(rung, side, column), 1.0f);
        bench.ladder.setFeed(true);
        TEST2WIRESTANDARDRELAYS();
        bench.ladder.setFeed(false);
        TEST2WIRESTANDARDRELAYS();
        EXPECT_TRUE(bench.fixture.drawnIn(box).empty());

        SimulationRun::advance(500);
        EXPECT_EQ(TEST2WIRESTANDARDRELAYS(), 2);
        EXPECT_FLOAT_EQ(RelayLadder::entry().lastShown, 1.5f);
        EXPECT_FALSE(bench.fixture.drawnIn(box).empty());

        SimulationRun::advance(1500);
        EXPECT_EQ(TEST2WIRESTANDARDRELAYS(), 1);
        EXPECT_EQ(RelayLadder::status(), 320);
        EXPECT_EQ(bench.fixture.drawnIn(box).empty(), fault == 0);
    }
}

} // namespace
