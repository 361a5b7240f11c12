// A switch group operated through one of its members on device ladders run
// as the program runs them: its NC members open before its NO members close,
// with a step after each, the log lines, sounds and a short report.

#include "outside/sound/include/tr10se.h"
#include "tests/support/device_ladder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::CellAt;
using testing_support::playOnChannel;
using testing_support::RunningLadder;
using testing_support::soundCallsOf;

constexpr int32_t kNcSwitch = 2;
constexpr int32_t kNoSwitch = 3;
constexpr int32_t kLamp = 5;
constexpr int32_t kChannel = 3;

class SwitchGroupTest : public ::testing::Test, protected RunningLadder {
protected:
    void TearDown() override { tr10seRecordCalls(0); }
    // The newest log lines, each cut after its event.
    std::vector<std::string> newest(size_t count) const {
        std::vector<std::string> events;
        for (size_t n = 0; n < count && n < run.logLines().size(); ++n) {
            const std::string& line = run.logLines()[n];
            events.push_back(line.substr(0, line.find(", ", line.find(", ") + 2)));
        }
        return events;
    }
};

// An NC switch feeding lamp A and an NO switch feeding lamp B, grouped.
TEST_F(SwitchGroupTest, AGroupOpensItsNcMembersBeforeItsNoMembersClose) {
    ladder.rung(1, {kNcSwitch, kLamp});
    ladder.rung(2, {kNoSwitch, kLamp});
    ladder.describe({1, 1, 2}, "A");
    ladder.describe({2, 1, 2}, "B");
    ladder.describe({2, 1, 1}, "Group");
    ladder.switchGroup({{1, 1, 1}, {2, 1, 1}});
    ASSERT_EQ(run.powerOn(), 0);
    playOnChannel({2, 1, 1}, kChannel);
    run.step();

    struct Case {
        const char* logged;
        const char* sound;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Group Activated", "STARTSOUND(3,2,0)\n", {"B, Energized", "A, DeEnergized", "Group, Group Activated"}},
        {"Group DeActivated", "STARTSOUND(3,1,0)\n", {"A, Energized", "B, DeEnergized", "Group, Group DeActivated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        int32_t shorted = 1;
        int32_t result = 0;
        EXPECT_EQ(soundCallsOf([&] { result = SWITCHGROUPPRESSED(2, 1, 1, &shorted); }), c.sound);
        EXPECT_EQ(result, 2);
        EXPECT_EQ(shorted, 0);
        EXPECT_EQ(newest(3), c.events);
    }
}

TEST_F(SwitchGroupTest, AGroupClosingOntoTheOtherRailReportsAShortAndPlaysNothing) {
    ladder.rung(1, {kNoSwitch});
    ladder.rung(2, {kNcSwitch, kLamp});
    ladder.switchGroup({{1, 1, 1}, {2, 1, 1}});
    ASSERT_EQ(run.powerOn(), 0);
    playOnChannel({1, 1, 1}, kChannel);
    int32_t shorted = 0;
    int32_t result = 0;
    EXPECT_EQ(soundCallsOf([&] { result = SWITCHGROUPPRESSED(1, 1, 1, &shorted); }), "");
    EXPECT_EQ(result, 2);
    EXPECT_EQ(shorted, -1);
}

} // namespace
