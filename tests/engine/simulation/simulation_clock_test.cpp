// The simulation clock on the platform's manual clock: the time of day,
// elapsed time across midnight and splitting seconds into their parts.

#include "platform/kernel/clock.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using platform::kernel::LocalTimeOfDay;

// These tests set a manual clock to a chosen time of day and check what the engine's clock exports
// make of it. TIMERDLL gives the seconds since midnight, ELAPSED and ELAPSED2 compare such a
// reading with a start and a duration, and GETFULLTIMEFROMSECONDS splits seconds into parts
// without using the clock. The clock setting outlasts a test, so the fixture returns to the system
// clock afterwards.
class SimulationClock : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
    void TearDown() override { platform::kernel::useSystemClock(); }

    static void setTime(LocalTimeOfDay time) { platform::kernel::useManualClock(0, time); }
};

TEST_F(SimulationClock, TimeOfDayCountsWholeMillisecondsSinceMidnight) {
    setTime({23, 59, 59, 500});
    float written = 0.0f;
    EXPECT_EQ(TIMERDLL(&written), 86399.5f);
    EXPECT_EQ(written, 86399.5f);
    // 86399.5 s plus 500 ms is exactly 24:00, which must read as 0 and not as 86400.
    platform::kernel::advanceManualClock(500);
    EXPECT_EQ(TIMERDLL(nullptr), 0.0f) << "midnight starts again at 0";
    platform::kernel::advanceManualClock(1);
    EXPECT_EQ(TIMERDLL(nullptr), 0.001f);
}

TEST_F(SimulationClock, ElapsedAddsADayWhenTheClockPassedMidnight) {
    struct Case {
        const char* name;
        LocalTimeOfDay now;
        float start;
        float duration;
        int32_t result;
        float remaining;
    };
    // The result is 0 while time remains and -1 once it is used up, including at exactly 0. In the
    // first case 86400 - 86399.5 + 0.25 = 0.75 s have passed, which leaves 0.25 of 1.
    const Case cases[] = {
        {"a quarter second after midnight", {0, 0, 0, 250}, 86399.5f, 1.0f, 0, 0.25f},
        {"0.6 s after midnight", {0, 0, 0, 600}, 86399.5f, 1.0f, -1, -0.1f},
        {"the same day", {10, 0, 2, 0}, 36000.0f, 5.0f, 0, 3.0f},
        {"exactly used up", {10, 0, 5, 0}, 36000.0f, 5.0f, -1, 0.0f},
        {"duration 0 has passed at once", {10, 0, 0, 0}, 36000.0f, 0.0f, -1, 0.0f},
    };
    for (const Case& c : cases) {
        setTime(c.now);
        float remaining = 99.0f;
        EXPECT_EQ(ELAPSED(c.start, c.duration, &remaining), c.result) << c.name;
        // Near 86400 a float moves in steps of 1/128 s, so the remaining time is compared with a
        // tolerance.
        EXPECT_NEAR(remaining, c.remaining, 0.01f) << c.name;
        const float now = TIMERDLL(nullptr);
        float remaining2 = 99.0f;
        EXPECT_EQ(ELAPSED2(now, c.start, c.duration, &remaining2), c.result) << c.name;
        EXPECT_EQ(remaining2, remaining) << c.name;
    }
    EXPECT_EQ(ELAPSED2(0.25f, 86399.5f, 1.0f, nullptr), 0) << "the remaining time is optional";
}

TEST_F(SimulationClock, SecondsSplitIntoHoursMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        TimeParts parts;
    };
    // Hundredths are rounded on their own and never carried: 0.996 gives 99.6, so 100 hundredths
    // and 0 seconds. The float nearest 86399.99 is 86399.9921875, which gives 99.
    const Case cases[] = {
        {3725.5f, {-7, 1, 2, 5, 50}},
        {0.996f, {-7, 0, 0, 0, 100}},
        {5.05f, {-7, 0, 0, 5, 5}},
        {0.125f, {-7, 0, 0, 0, 12}},  // ties round to even
        {0.375f, {-7, 0, 0, 0, 38}},
        {-65.25f, {-7, 0, -1, -5, -25}},
        {86399.99f, {-7, 23, 59, 59, 99}},
    };
    for (const Case& c : cases) {
        TimeParts parts{-7, 0, 0, 0, 0};
        GETFULLTIMEFROMSECONDS(c.seconds, &parts);
        const std::string name = std::to_string(c.seconds);
        EXPECT_EQ(parts.unused, -7) << name << ": the first value is left alone";
        EXPECT_EQ(parts.hours, c.parts.hours) << name;
        EXPECT_EQ(parts.minutes, c.parts.minutes) << name;
        EXPECT_EQ(parts.seconds, c.parts.seconds) << name;
        EXPECT_EQ(parts.hundredths, c.parts.hundredths) << name;
    }
    GETFULLTIMEFROMSECONDS(1.0f, nullptr);
}

TEST_F(SimulationClock, SecondsBeyondTheRangeOfTheHoursDoNotFail) {
    // The hours of 1e30 seconds do not fit an int32_t and NaN has no integer value, so only the
    // return from the call is tested.
    for (float seconds : {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        TimeParts parts{};
        GETFULLTIMEFROMSECONDS(seconds, &parts);
    }
}

} // namespace
