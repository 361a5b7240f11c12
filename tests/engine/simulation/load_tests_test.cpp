// The load and push-to-test indicator families on device ladders run as the
// program runs them: which loads light, their log lines, frames, states and
// switching times, the sounds they share per channel, and the indicator's
// four frames.

#include "outside/sound/include/tr10se.h"
#include "tests/support/device_ladder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace load_tests_test {

namespace {

using testing_support::CellAt;
using testing_support::kWire;
using testing_support::RunningLadder;
using testing_support::SimulationRun;

constexpr int32_t kNoSwitch = 3;
constexpr int32_t kHorn = 4;
constexpr int32_t kLamp = 5;
constexpr int32_t kNoContact = 24;
constexpr int32_t kPushToTest = 58;

constexpr int32_t kSwitchingOn = 7;
constexpr int32_t kSwitchingOff = 1;
constexpr int32_t kOn = 6;
constexpr int32_t kOpenFault = 6;

// Noon, as the run's clock starts.
constexpr float kNoon = 12 * 3600.0f;

class LoadTest : public ::testing::Test, protected RunningLadder {
protected:
    void TearDown() override { tr10seRecordCalls(0); }

    LadIndexCell cell(const CellAt& at) const { return ladder.cell(at); }
    static float property(const CellAt& at, void (*get)(int32_t, int32_t, int32_t, float*)) {
        float value = 0.0f;
        get(at.rung, at.side, at.column, &value);
        return value;
    }

    // The sound calls of one step.
    std::string soundsOfStep() {
        return testing_support::soundCallsOf([this] { run.step(); });
    }
};

TEST_F(LoadTest, ALoadLightsOnlyWithTwoPhasesAcrossItsEnds) {
    ladder.rung(1, {kLamp});
    // Both ends on the left rail's phase: the right end reaches it through
    // column line 2 and rung 3.
    ladder.put({2, 1, 1}, kLamp);
    ladder.put({3, 0, 2}, kWire);
    ladder.put({3, 1, 1}, kWire);
    ladder.rung(4, {kLamp});
    ladder.change({4, 1, 1}, [](LadIndexCell& c) { c.faultCode = kOpenFault; });
    ladder.rung(5, {kHorn});
    struct Case {
        const char* name;
        CellAt at;
        bool lit;
    };
    const Case cases[] = {
        {"lamp across the rails", {1, 1, 1}, true},
        {"lamp with one phase on both ends", {2, 1, 1}, false},
        {"lamp failed open", {4, 1, 1}, false},
        {"horn across the rails", {5, 1, 1}, true},
    };
    ASSERT_EQ(run.powerOn(), 0);
    EXPECT_EQ(TESTLOADS(), 1);
    for (const Case& c : cases) {
        EXPECT_EQ(cell(c.at).frame, c.lit ? 1 : 0) << c.name;
        EXPECT_EQ(cell(c.at).runTimeStatus, c.lit ? kSwitchingOn : 0) << c.name;
    }
    EXPECT_EQ(TESTLOADS(), 2) << "the lit loads wait for their reaction switches";
}

TEST_F(LoadTest, AWaitingLoadReportsTwoUnlessAnotherSwitchesInTheSameCall) {
    ladder.rung(1, {kLamp});
    ladder.rung(2, {kNoContact, kLamp});
    ASSERT_EQ(run.powerOn(), 0);
    EXPECT_EQ(TESTLOADS(), 1);
    ASSERT_EQ(cell({1, 1, 1}).runTimeStatus, kSwitchingOn);
    EXPECT_EQ(TESTLOADS(), 2);
    SYMBOLNEXTFRAME(2, 1, 1);
    ASSERT_EQ(CONTACTSTATECHANGED(2, 1, 1), 0);
    EXPECT_EQ(TESTLOADS(), 1) << "the second lamp switched on beside the waiting one";
    EXPECT_EQ(TESTLOADS(), 2);
}

// Lamp A's reaction switch, acting 2 seconds after A switched on, feeds lamp B.
TEST_F(LoadTest, ALoadWaitsForItsReactionSwitchesBeforeItCountsAsOn) {
    ladder.rung(1, {kLamp});
    ladder.rung(2, {kNoSwitch, kLamp});
    ladder.assign({1, 1, 1}, {testing_support::Child{{2, 1, 1}}});
    SETLADINDEXPROPERTY1(2, 1, 1, 2.0f);   // acts after 2 seconds
    SETLADINDEXPROPERTY2(2, 1, 1, -1.0f);  // never releases
    ASSERT_EQ(run.powerOn(), 0);
    struct Case {
        uint32_t after;
        int32_t statusA;
        int32_t loads;  // TESTLOADS after the step
    };
    const Case cases[] = {{0, kSwitchingOn, 2}, {1000, kSwitchingOn, 2}, {1500, kOn, 1}, {0, kOn, 0}};
    for (const Case& c : cases) {
        run.stepAfter(c.after);
        EXPECT_EQ(cell({1, 1, 1}).runTimeStatus, c.statusA) << c.after;
        EXPECT_EQ(TESTLOADS(), c.loads) << c.after;
    }
    EXPECT_EQ(cell({2, 1, 1}).frame, 1);
    EXPECT_EQ(cell({2, 1, 2}).frame, 1);
}

TEST_F(LoadTest, SwitchingLogsStoresTheTimeAndFailingOpenSwitchesOff) {
    ladder.rung(1, {kLamp});
    ladder.describe({1, 1, 1}, "Pilot");
    ASSERT_EQ(run.powerOn(), 0);
    SimulationRun::advance(1500);
    EXPECT_EQ(TESTLOADS(), 1);
    EXPECT_EQ(cell({1, 1, 1}).runTimeStatus, kSwitchingOn);
    EXPECT_EQ(run.topLogLine(), "Pilot, Energized, h0:m0:s1.50 / h0:m0:s1.50");
    EXPECT_EQ(property({1, 1, 1}, GETLADINDEXPROPERTY1), kNoon + 1.5f);
    EXPECT_EQ(property({1, 1, 1}, GETLADINDEXPROPERTY2), kNoon + 1.5f);

    SETLADINDEXDEFECTIVE(1, 1, 1, kOpenFault);
    SimulationRun::advance(2000);
    EXPECT_EQ(TESTLOADS(), 1);
    EXPECT_EQ(run.topLogLine(), "Pilot, DeEnergized, h0:m0:s3.50 / h0:m0:s2.0");
    EXPECT_EQ(cell({1, 1, 1}).frame, 0);
    EXPECT_EQ(cell({1, 1, 1}).runTimeStatus, kSwitchingOff);
    EXPECT_EQ(property({1, 1, 1}, GETLADINDEXPROPERTY1), kNoon + 3.5f);
    EXPECT_EQ(property({1, 1, 1}, GETLADINDEXPROPERTY2), kNoon + 3.5f);
    EXPECT_EQ(TESTLOADS(), 2) << "switched off, its reaction switches still to release";
}

TEST_F(LoadTest, LoadsOnOneChannelShareItsSoundAndAChannelOfNoneIsSilent) {
    ladder.rung(1, {kLamp});
    ladder.rung(2, {kLamp});
    ladder.rung(3, {kLamp});
    ASSERT_EQ(run.powerOn(), 0);
    for (int32_t rung : {1, 2}) SETLADINDEXSOUNDEFFECTINDEX(rung, 1, 1, 3);
    testing_support::enableSoundEffects();

    EXPECT_EQ(soundsOfStep(), "STARTSOUND(3,1,0)\nSTARTSOUND(3,1,0)\n");
    SETLADINDEXDEFECTIVE(1, 1, 1, kOpenFault);
    EXPECT_EQ(soundsOfStep(), "") << "the other lamp still plays the channel";
    SETLADINDEXDEFECTIVE(2, 1, 1, kOpenFault);
    SETLADINDEXDEFECTIVE(3, 1, 1, kOpenFault);
    EXPECT_EQ(soundsOfStep(), "STOPSOUND(3,1)\n");
    EXPECT_EQ(cell({3, 1, 1}).frame, 0) << "the lamp without a channel switched all the same";
}

TEST_F(LoadTest, SoundsWaitForSoundEffectsToBeEnabled) {
    ladder.rung(1, {kLamp});
    ASSERT_EQ(run.powerOn(), 0);
    SETLADINDEXSOUNDEFFECTINDEX(1, 1, 1, 3);
    EXPECT_EQ(soundsOfStep(), "");
    EXPECT_EQ(cell({1, 1, 1}).frame, 1);
}

// An indicator lit through its test terminal: the lamp's stub 1 reaches the
// left rail by column line 2 from rung 3, while its left end waits behind an
// open contact. Another is lit through its line ends and has no test terminal.
TEST_F(LoadTest, APushToTestIndicatorShowsTheFrameOfItsButtonAndPower) {
    ladder.rung(2, {kNoContact, kPushToTest});
    ladder.change({2, 1, 2}, [](LadIndexCell& c) { c.lineShortBits = 1; });
    ladder.put({3, 0, 2}, kWire);
    ladder.change({3, 0, 2}, [](LadIndexCell& c) { c.leftTopLine = 9; });  // shortened: misses rung 2
    ladder.put({3, 1, 1}, kWire);
    ladder.rung(5, {kPushToTest});
    ladder.describe({5, 1, 1}, "Test lamp");
    ASSERT_EQ(run.powerOn(), 0);
    run.step();
    EXPECT_EQ(cell({2, 1, 2}).frame, 0);
    EXPECT_EQ(cell({5, 1, 1}).frame, 1);
    EXPECT_EQ(run.topLogLine().rfind("Test lamp, Energized", 0), 0u);

    struct Case {
        CellAt at;
        int32_t heldFrame;
    };
    const Case cases[] = {{{2, 1, 2}, 3}, {{5, 1, 1}, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(INDICATORPUSHTOTESTPRESSED(c.at.rung, c.at.side, c.at.column), 1);
        EXPECT_EQ(cell(c.at).frame, c.heldFrame) << c.at.rung;
    }
    EXPECT_EQ(run.topLogLine().rfind("Test lamp, DeEnergized", 0), 0u);
    EXPECT_EQ(TESTINDICATORSPUSHTOTEST(), 0) << "nothing changed since";
    for (const Case& c : cases) {
        EXPECT_EQ(INDICATORPUSHTOTESTRELEASED(c.at.rung, c.at.side, c.at.column), 1);
    }
    EXPECT_EQ(cell({2, 1, 2}).frame, 0);
    EXPECT_EQ(cell({5, 1, 1}).frame, 1);
}

} // namespace

} // namespace load_tests_test
