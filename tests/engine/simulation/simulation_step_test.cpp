// The simulation step with scripted device families through the step's
// services: the latch, which sweeps each result runs, stopping at a short,
// and which results refresh the panes.

#include "engine/simulation/simulation_step.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using tr10::sim::StepServices;

// The scripted step: each family's result, a family whose closing sweep
// finds a short, and the calls in order.
struct Script {
    // Families are numbered from 1 to 15 and index the array directly, so entry 0 is not used. A
    // family left at 0 reports nothing to do.
    std::array<int32_t, 16> results{};
    // The default 0 matches no family, so no closing sweep reports a short unless a test asks for
    // one.
    int32_t shortedFamily = 0;
    int32_t switchesMoved = 0;
    std::vector<std::string> calls;
    std::vector<float> switchTimes;
    int32_t refreshes = 0;
};
// The service lambdas capture nothing, so what they read and record has to live outside the
// fixture. Tests may replace the whole script without installing the services again.
Script script;

// An entry is the name followed by the number, such as "close6"; the switch and motor sweeps,
// which get no family, are recorded with 0.
void call(const std::string& name, int32_t family) { script.calls.push_back(name + std::to_string(family)); }

// Replaces every device service with one that records its call and answers from the script, so a
// test can set results, run TESTALL and compare the calls. The services outlive a test, so
// TearDown puts the engine's own back.
class StepTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow_testing::makeDiagram(2, 2);
        script = Script{};
        StepServices& services = tr10::sim::stepServices();
        for (int32_t family = 1; family <= 15; ++family) {
            services.tests[static_cast<size_t>(family)] = [](int32_t f) {
                call("test", f);
                return script.results[static_cast<size_t>(f)];
            };
        }
        services.openContacts = [](int32_t f) {
            call("open", f);
            return 0;
        };
        services.closeContacts = [](int32_t f, int32_t& shorted) {
            call("close", f);
            shorted = f == script.shortedFamily ? 1 : 0;
            return 0;
        };
        services.openSwitches = [](float now) {
            script.switchTimes.push_back(now);
            call("openSwitches", 0);
            return script.switchesMoved;
        };
        services.closeSwitches = [](float now, int32_t& shorted) {
            script.switchTimes.push_back(now);
            call("closeSwitches", 0);
            shorted = 0;
            return 0;
        };
        services.openMotorSwitches = [] {
            call("openMotors", 0);
            return 0;
        };
        services.closeMotorSwitches = [](int32_t& shorted) {
            call("closeMotors", 0);
            shorted = 0;
            return 0;
        };
        services.timeOfDay = [] {
            // Each reading differs from the one before, so two equal times prove a single reading.
            // The value runs on from test to test, so only comparisons between readings make
            // sense.
            static float clock = 100.0f;
            return clock += 1.0f;
        };
        services.refreshScreens = [] { ++script.refreshes; };
    }
    void TearDown() override { tr10::sim::restoreStepServices(); }

    // The calls other than the tests themselves.
    static std::vector<std::string> sweeps() {
        std::vector<std::string> found;
        for (const std::string& name : script.calls) {
            // rfind with position 0 matches only at the start, which makes this a prefix check.
            if (name.rfind("test", 0) != 0) found.push_back(name);
        }
        return found;
    }
};

TEST_F(StepTest, NothingIsTestedBeforeTheLatchIsSet) {
    script.results[1] = 1;
    // Family 1 already has a result waiting, so the empty call list shows that the latch alone
    // held the step back.
    EXPECT_EQ(TESTALL(), 0);
    EXPECT_TRUE(script.calls.empty());
    SETTESTALLFLAG();
    EXPECT_EQ(TESTALL(), 0);
    EXPECT_EQ(script.calls.size(), 17u);  // fifteen tests and one family's two contact sweeps
}

struct ResultCase {
    int32_t family;
    int32_t result;
    std::vector<std::string> sweeps;
    int32_t refreshes;
};

TEST_F(StepTest, EachResultRunsItsSweepsAndRefreshesByItsFamilysRule) {
    // Result 1 from a contact family runs its opening sweep, then its closing sweep, and
    // refreshes. Result 2 runs no contact sweeps, but for families 7, 8, 9 and 15 it still
    // refreshes. Family 10 sweeps the load switches on either result and refreshes by itself only
    // on 1. Family 12 sweeps the motor switches, and family 11 has no sweeps.
    const std::vector<ResultCase> cases = {
        {1, 0, {}, 0},
        {1, 2, {}, 0},
        {1, 1, {"open1", "close1"}, 1},
        {6, 1, {"open6", "close6"}, 1},
        {7, 2, {}, 1},
        {8, 2, {}, 1},
        {9, 2, {}, 1},
        {15, 2, {}, 1},
        {13, 2, {}, 0},
        {14, 1, {"open14", "close14"}, 1},
        {10, 2, {"openSwitches0", "closeSwitches0"}, 0},
        {10, 1, {"openSwitches0", "closeSwitches0"}, 1},
        {11, 1, {}, 1},
        {11, 2, {}, 0},
        {12, 2, {"openMotors0", "closeMotors0"}, 0},
    };
    // The latch is set once for the whole table, because a step does not clear it.
    SETTESTALLFLAG();
    for (const ResultCase& c : cases) {
        script = Script{};
        script.results[static_cast<size_t>(c.family)] = c.result;
        EXPECT_EQ(TESTALL(), 0);
        EXPECT_EQ(sweeps(), c.sweeps) << "family " << c.family << " result " << c.result;
        EXPECT_EQ(script.refreshes, c.refreshes) << "family " << c.family << " result " << c.result;
    }
}

TEST_F(StepTest, BothLoadSwitchSweepsGetOneTimeOfDayAndAMoveRefreshes) {
    SETTESTALLFLAG();
    script.results[10] = 2;
    // Result 2 from family 10 does not refresh by itself, so the refresh expected below comes from
    // the moved switch.
    script.switchesMoved = 1;
    EXPECT_EQ(TESTALL(), 0);
    ASSERT_EQ(script.switchTimes.size(), 2u);
    EXPECT_EQ(script.switchTimes[0], script.switchTimes[1]);
    EXPECT_EQ(script.refreshes, 1);
}

TEST_F(StepTest, AShortStopsTheStepAndTheNextStartsAtTheFirstFamily) {
    SETTESTALLFLAG();
    script.results[1] = 1;
    script.results[2] = 1;
    script.shortedFamily = 1;
    // Family 2 is never tested, and the refresh that family 1's result would have brought is
    // skipped too.
    EXPECT_EQ(TESTALL(), -1);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"test1", "open1", "close1"}));
    EXPECT_EQ(script.refreshes, 0);

    // Only the calls are cleared; both results stay at 1. The single refresh at the end therefore
    // shows that a step refreshes once, not once for each family.
    script.calls.clear();
    script.shortedFamily = 0;
    EXPECT_EQ(TESTALL(), 0);
    ASSERT_GE(script.calls.size(), 4u);
    EXPECT_EQ(script.calls[0], "test1");
    EXPECT_EQ(script.calls[3], "test2");  // the first family's sweeps come before the second's test
    EXPECT_EQ(script.refreshes, 1);
}

TEST_F(StepTest, FamiliesAreTestedInTheStepsOrder) {
    SETTESTALLFLAG();
    EXPECT_EQ(TESTALL(), 0);
    std::vector<std::string> expected;
    for (int32_t family = 1; family <= 15; ++family) expected.push_back("test" + std::to_string(family));
    EXPECT_EQ(script.calls, expected);
}

// With the engine's own services nothing is tested yet and an empty diagram
// steps quietly.
TEST(Step, TheEnginesOwnStepOnAnEmptyDiagramReturnsZero) {
    flow_testing::makeDiagram(2, 2);
    tr10::sim::restoreStepServices();
    // Without the latch TESTALL returns 0 before testing anything, so the result would say nothing
    // about the engine's own services.
    SETTESTALLFLAG();
    BUILDALLCIRCUITRUNARRAYS();
    EXPECT_EQ(TESTALL(), 0);
}

} // namespace
