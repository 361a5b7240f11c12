/*
 * Checks the clock that the program reads for its tick count and its local time of day. A manual
 * clock starts at given values, and one advance moves both readings together; a stepping variant
 * moves by itself on each read. The choice of clock is shared by the whole process, so the fixture
 * returns to the system clock after each test.
 */
#include "platform/kernel/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

using platform::kernel::LocalTimeOfDay;
namespace kernel = platform::kernel;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { kernel::useSystemClock(); }
};

// Compares field by field, so a failure names the part of the time that is wrong.
void expectTime(const LocalTimeOfDay& actual, const LocalTimeOfDay& expected) {
    EXPECT_EQ(actual.hour, expected.hour);
    EXPECT_EQ(actual.minute, expected.minute);
    EXPECT_EQ(actual.second, expected.second);
    EXPECT_EQ(actual.millisecond, expected.millisecond);
}

TEST_F(ClockTest, ManualClockMovesOnlyWhenAdvanced) {
    kernel::useManualClock(1000, {9, 30, 0, 0});
    EXPECT_EQ(kernel::tickCount(), 1000u);
    EXPECT_EQ(kernel::tickCount(), 1000u);
    expectTime(kernel::localTimeOfDay(), {9, 30, 0, 0});

    kernel::advanceManualClock(250);
    EXPECT_EQ(kernel::tickCount(), 1250u);
    expectTime(kernel::localTimeOfDay(), {9, 30, 0, 250});

    // 61,000 ms is one minute and one second: the ticks go from 1250 to 62,250 and the time
    // carries into the minutes.
    kernel::advanceManualClock(61'000);
    EXPECT_EQ(kernel::tickCount(), 62'250u);
    expectTime(kernel::localTimeOfDay(), {9, 31, 1, 250});
}

TEST_F(ClockTest, AClockSteppingOnEachReadGivesEachReadThenMoves) {
    kernel::useManualClock(1000, {9, 30, 0, 0});
    // Reads of either kind share the step. The first tick read gives 1000 and moves the clock to
    // 1040, the time read shows those 40 ms and moves it to 1080, which the next tick read
    // returns.
    kernel::stepManualClockOnRead(40);
    EXPECT_EQ(kernel::tickCount(), 1000u);
    expectTime(kernel::localTimeOfDay(), {9, 30, 0, 40});
    EXPECT_EQ(kernel::tickCount(), 1080u);
    kernel::useManualClock(5, {});
    EXPECT_EQ(kernel::tickCount(), 5u) << "a new manual clock stands still again";
    EXPECT_EQ(kernel::tickCount(), 5u);
}

TEST_F(ClockTest, ManualTimeOfDayWrapsAtMidnight) {
    struct Case {
        const char* name;
        LocalTimeOfDay start;
        uint32_t advance;
        LocalTimeOfDay expected;
    };
    // The time of day is kept modulo 86,400,000 ms. The last case advances by nothing: a start of
    // 24:00:00.005 must already read as 00:00:00.005.
    const Case cases[] = {
        {"past midnight", {23, 59, 59, 500}, 1000, {0, 0, 0, 500}},
        {"exactly one day", {0, 0, 0, 0}, 86'400'000, {0, 0, 0, 0}},
        {"several days", {12, 0, 0, 0}, 2 * 86'400'000 + 1, {12, 0, 0, 1}},
        {"start past the end of the day", {24, 0, 0, 5}, 0, {0, 0, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kernel::useManualClock(0, c.start);
        kernel::advanceManualClock(c.advance);
        expectTime(kernel::localTimeOfDay(), c.expected);
    }
}

TEST_F(ClockTest, ManualTickCountWrapsAt32Bits) {
    // 0xFFFFFF00 + 0x200 is 0x100000100; only the low 32 bits stay, which gives 0x100.
    kernel::useManualClock(0xFFFFFF00u, {});
    kernel::advanceManualClock(0x200);
    EXPECT_EQ(kernel::tickCount(), 0x100u);
}

TEST_F(ClockTest, SystemClockGivesTheLocalTimeAgain) {
    kernel::useManualClock(7, {3, 0, 0, 0});
    kernel::useSystemClock();
    const LocalTimeOfDay time = kernel::localTimeOfDay();
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    const double expected = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    // Both readings come from the same moment give or take a few seconds, also across midnight.
    const double difference = std::fabs(time.secondsSinceMidnight() - expected);
    // Takes the shorter way round the day. With 86,399 s against 1 s the plain difference is
    // 86,398, but the readings are 2 s apart.
    EXPECT_LT(std::fmin(difference, 86'400.0 - difference), 5.0);
    EXPECT_GE(time.millisecond, 0);
    EXPECT_LT(time.millisecond, 1000);
}

} // namespace
