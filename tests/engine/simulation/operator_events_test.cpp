// The operator's events on device ladders run as the program runs them:
// switches and contacts thrown, loads failed shorted, the test button of an
// indicator; with their log lines, sounds, short reports and what the rest
// of the circuit does within the event.

#include "outside/sound/include/tr10se.h"
#include "tests/support/device_ladder.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Its own namespace: the file is compiled in one unit with others.
namespace operator_events_test {

namespace {

using testing_support::CellAt;
using testing_support::RunningLadder;
using testing_support::kWire;
using testing_support::playOnChannel;
using testing_support::soundCallsOf;

// Symbol classes handed to rung(), which fills the rung from column 1 on: rung(1, {kNoSwitch,
// kLamp}) puts the switch at {1, 1, 1} and the lamp at {1, 1, 2}, the cells the tests then
// address.
constexpr int32_t kNcSwitch = 2;
constexpr int32_t kNoSwitch = 3;
constexpr int32_t kLamp = 5;
constexpr int32_t kThreeWireRelay = 14;
constexpr int32_t kNcContact = 23;
constexpr int32_t kNoContact = 24;
constexpr int32_t kChangeOverSwitch = 27;
constexpr int32_t kPushToTest = 58;

constexpr int32_t kShortedFault = 7;
constexpr int32_t kOpenFault = 6;
constexpr int32_t kChannel = 3;

// The program throws a switch or contact: the frame, then the event.
int32_t throwSwitch(const CellAt& at, bool operate) {
    // The frame has to move before the event is raised, because the event derives its log text and
    // sound from the state the cell then shows.
    if (operate) SYMBOLNEXTFRAME(at.rung, at.side, at.column);
    else SYMBOLPREVIOUSFRAME(at.rung, at.side, at.column);
    // The tests below see 0 for an event that ran through and -1 for one that ended in a short.
    return CONTACTSTATECHANGED(at.rung, at.side, at.column);
}

// With a start position of 0, rfind can match only at index 0, so this is a pure prefix test.
bool startsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

class OperatorEventTest : public ::testing::Test, protected RunningLadder {
protected:
    // Call recording belongs to the sound library and outlives the fixture, so it is switched off
    // here, which also happens after a failed ASSERT has ended the test body.
    void TearDown() override { tr10seRecordCalls(0); }
    bool lit(const CellAt& lamp) const { return ladder.cell(lamp).frame == 1; }
};

TEST(OperatorEvents, AThrownSwitchOrContactLogsItsNewStateAndSwitchesPlayIt) {
    struct Case {
        int32_t symbolClass;
        const char* operatedEvent;
        const char* restEvent;
        const char* operatedSound;
        const char* restSound;
    };
    // The log text follows the electrical state, the sound follows the operation: a normally
    // closed switch logs Opened when operated yet plays variant 2 just as the normally open one
    // does. Contacts play nothing although they are given a channel too.
    const Case cases[] = {
        {kNoSwitch, "Closed", "Opened", "STARTSOUND(3,2,0)\n", "STARTSOUND(3,1,0)\n"},
        {kNcSwitch, "Opened", "Closed", "STARTSOUND(3,2,0)\n", "STARTSOUND(3,1,0)\n"},
        {kNoContact, "Closed", "Opened", "", ""},
        {kNcContact, "Opened", "Closed", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbolClass);
        // A fresh bench for each case keeps frames and log lines of one class from reaching the
        // next.
        RunningLadder bench({2, 4, 1.0f});
        auto& devices = bench.ladder;
        auto& simulation = bench.run;
        devices.rung(1, {c.symbolClass, kLamp});
        devices.describe({1, 1, 1}, "S1");
        ASSERT_EQ(simulation.powerOn(), 0);
        playOnChannel({1, 1, 1}, kChannel);
        simulation.step();
        // Taking the rest state from the lamp lets one check serve both kinds: a normally closed
        // device starts lit and goes dark when thrown, a normally open one does the reverse.
        const bool litAtRest = devices.cell({1, 1, 2}).frame == 1;

        // Neither result the event gives here is -2, so the check also fails if the lambda never
        // assigned it.
        int32_t result = -2;
        EXPECT_EQ(soundCallsOf([&] { result = throwSwitch({1, 1, 1}, true); }), c.operatedSound);
        EXPECT_EQ(result, 0);
        // Only the part up to h0: is compared; what follows it may vary.
        EXPECT_TRUE(startsWith(simulation.topLogLine(), std::string("S1, ") + c.operatedEvent + ", h0:"));
        simulation.step();
        EXPECT_NE(devices.cell({1, 1, 2}).frame == 1, litAtRest) << "the lamp follows in the next step";

        EXPECT_EQ(soundCallsOf([&] { result = throwSwitch({1, 1, 1}, false); }), c.restSound);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(startsWith(simulation.topLogLine(), std::string("S1, ") + c.restEvent + ", h0:"));
        simulation.step();
        EXPECT_EQ(devices.cell({1, 1, 2}).frame == 1, litAtRest);
    }
}

TEST(OperatorEvents, ClosingOntoTheOtherRailReportsAShortAndEndsTheEvent) {
    struct Case {
        const char* name;
        int32_t symbolClass;
        int32_t fault;  // the fault set instead of throwing, when not 0
        int32_t result;
    };
    // The device stands on the rung without a load beside it, so once it conducts it joins the two
    // rails. The lamp failed open is the counter-case: a fault is set and the event runs, but
    // nothing is joined and the result stays 0.
    const Case cases[] = {
        {"switch closed onto a wire", kNoSwitch, 0, -1},
        {"lamp failed shorted", kLamp, kShortedFault, -1},
        {"three-wire relay failed shorted", kThreeWireRelay, kShortedFault, -1},
        {"lamp failed open", kLamp, kOpenFault, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningLadder bench({2, 4, 1.0f});
        auto& devices = bench.ladder;
        auto& simulation = bench.run;
        devices.rung(1, {c.symbolClass});
        ASSERT_EQ(simulation.powerOn(), 0);
        playOnChannel({1, 1, 1}, kChannel);
        int32_t result = -2;
        const std::string sounds = soundCallsOf([&] {
            if (c.fault == 0) {
                result = throwSwitch({1, 1, 1}, true);
                return;
            }
            // Setting the fault moves no frame and raises no event; the call after it makes the
            // circuit react.
            SETLADINDEXDEFECTIVE(1, 1, 1, c.fault);
            result = CONTACTSTATECHANGED(1, 1, 1);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(sounds, "") << "a short ends the event before its sound; loads play none here";
        EXPECT_EQ(ISCIRCUITSHORTED() != 0, c.result == -1);
    }
}

// A change-over switch at rest feeds lamp A and, thrown, lamp B. The step run
// between its two passes already sees path A open: lamp A goes out within
// the event, while lamp B waits for the next step.
TEST_F(OperatorEventTest, AChangeOverSwitchOpensItsPathBeforeTheStepItRuns) {
    ladder.rung(1, {kChangeOverSwitch, kLamp});
    ladder.change({1, 1, 1}, [](LadIndexCell& c) { c.lineShortBits = 1 << 4; });
    ladder.put({2, 0, 2}, kWire);
    ladder.change({2, 0, 2}, [](LadIndexCell& c) { c.leftTopLine = 9; });  // shortened: misses rung 1
    for (int32_t column : {2, 3, 4}) ladder.put({2, 1, column}, column == 2 ? kLamp : kWire);
    ladder.describe({1, 1, 1}, "Selector");
    ladder.describe({1, 1, 2}, "Lamp A");
    ASSERT_EQ(run.powerOn(), 0);
    playOnChannel({1, 1, 1}, kChannel);
    run.step();
    ASSERT_TRUE(lit({1, 1, 2}));
    ASSERT_FALSE(lit({2, 1, 2}));

    int32_t result = -2;
    EXPECT_EQ(soundCallsOf([&] { result = throwSwitch({1, 1, 1}, true); }), "STARTSOUND(3,2,0)\n");
    EXPECT_EQ(result, 0);
    // No step has been run by the test since the throw, so a dark lamp A shows that the event ran
    // one itself.
    EXPECT_FALSE(lit({1, 1, 2}));
    // Guards the two indexed reads below, which would otherwise run past the end of a shorter log.
    ASSERT_GE(run.logLines().size(), 2u);
    EXPECT_TRUE(startsWith(run.logLines()[0], "Lamp A, DeEnergized"));
    EXPECT_TRUE(startsWith(run.logLines()[1], "Selector, Toggled"));
    EXPECT_FALSE(lit({2, 1, 2}));
    run.step();
    EXPECT_TRUE(lit({2, 1, 2}));
}

// Press and release return 1 when they change the button's state and 0 when it already is in that
// state.
TEST_F(OperatorEventTest, ATestButtonPressedTwiceRunsNothingTheSecondTime) {
    ladder.rung(1, {kPushToTest});
    ladder.rung(2, {kLamp});
    ASSERT_EQ(run.powerOn(), 0);
    run.step();
    ASSERT_TRUE(lit({2, 1, 1}));
    EXPECT_EQ(INDICATORPUSHTOTESTRELEASED(1, 1, 1), 0) << "not pressed yet";
    EXPECT_EQ(INDICATORPUSHTOTESTPRESSED(1, 1, 1), 1);

    // The open fault is a probe: it is set without an event, so the lamp stays lit until some step
    // runs. The repeated press leaves it lit, the release that counts puts it out.
    SETLADINDEXDEFECTIVE(2, 1, 1, kOpenFault);
    EXPECT_EQ(INDICATORPUSHTOTESTPRESSED(1, 1, 1), 0);
    EXPECT_TRUE(lit({2, 1, 1})) << "no step ran";
    EXPECT_EQ(INDICATORPUSHTOTESTRELEASED(1, 1, 1), 1);
    EXPECT_FALSE(lit({2, 1, 1}));
    EXPECT_EQ(INDICATORPUSHTOTESTRELEASED(1, 1, 1), 0);
}

TEST_F(OperatorEventTest, ATestButtonOfACellWithoutAnIndicatorEntryUsesEntryZero) {
    ladder.rung(1, {kLamp});
    ASSERT_EQ(run.powerOn(), 0);
    // Neither cell has an entry of its own, so both share the pressed state of entry 0: a press
    // through one cell blocks the press through the other, and the other cell can release it.
    EXPECT_EQ(INDICATORPUSHTOTESTPRESSED(1, 1, 1), 1);
    EXPECT_EQ(INDICATORPUSHTOTESTPRESSED(3, 1, 2), 0) << "entry 0 is pressed already";
    EXPECT_EQ(INDICATORPUSHTOTESTRELEASED(3, 1, 2), 1);
}

} // namespace

} // namespace operator_events_test
