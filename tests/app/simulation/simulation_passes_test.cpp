// The simulation's passes on the real main window: each pass tests the
// circuit once on the manual clock, a press in the run loop operates the
// symbol under it while the tripped loop operates nothing, and a state that
// leaves 1 and 2 ends the passes and gives the input poll back.

#include "app/simulation/simulation_passes.h"

#include "tests/app/simulation/power_ladder_fixture.h"
#include "tests/support/help_topics.h"

namespace {

using shell::Program;

// Calls SimulationPass() by hand on the ladder and advances the manual clock between calls, so
// delays and trips fall in a known pass. A pass acts on the power state it finds: it steps the
// circuit and takes presses while the power is on, takes none once the circuit has tripped, and
// stops the passes when the state is neither. Each test first goes through switchOn(), which
// throws the real switch and empties the queue of calls.
class SimulationPassesTest : public testing_support::PowerLadderTest {
protected:
    void switchOn() {
        clickSwitch();
        runQueuedEvents();
        shell::ClearPendingCalls();
    }
    static bool lit(const Cell& lamp) { return cell(lamp).frame == 1; }
};

TEST_F(SimulationPassesTest, EachPassStepsTheCircuitOnTheClock) {
    switchOn();
    // Switching on does not yet energise the relay; the first pass does that.
    ASSERT_FALSE(energised(kRelay));
    EXPECT_EQ(wirePixelsInPowerColour(kLampOneWire), 0);
    simulation::SimulationPass();
    EXPECT_TRUE(energised(kRelay));
    EXPECT_TRUE(lit(kLampOne));
    EXPECT_GT(wirePixelsInPowerColour(kLampOneWire), 0) << "the relay's contact powers the lamp's wire";
    EXPECT_EQ(logLinesWith("TR1, Delay Cycle Started [ 2 Seconds ]"), 1);

    // 1900 ms falls short of the 2 seconds, and the further 200 ms bring the total to 2100, past
    // the delay.
    platform::kernel::advanceManualClock(1900);
    simulation::SimulationPass();
    EXPECT_FALSE(lit(kLampTwo)) << "the delay has not run out";
    platform::kernel::advanceManualClock(200);
    simulation::SimulationPass();
    EXPECT_TRUE(lit(kLampTwo));
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOn);
}

TEST_F(SimulationPassesTest, APressOperatesTheSymbolUnderItOnlyWhileThePowerIsOn) {
    switchOn();
    holdButtonOver(kRelay);
    simulation::SimulationPass();
    EXPECT_EQ(cell(kRelay).faultCode, tr10::kDefectOpen) << "a left press opens the coil";
    // Released at once, so that the passes that follow do not find the button still held.
    platform::user::setKeyDown(platform::user::VK_LBUTTON, false);

    // The answer is set ahead of the pass that trips the circuit, so a message box raised inside
    // that pass finds it waiting.
    m_messages.answerNext(platform::user::IDNO);
    platform::kernel::advanceManualClock(5100);
    simulation::SimulationPass();
    ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerTripped);
    simulation::SimulationPass();
    holdButtonOver(kRelay);
    simulation::SimulationPass();
    // Release, pass, then press again: a press that begins after the trip must be ignored as well,
    // not just a button held on.
    platform::user::setKeyDown(platform::user::VK_LBUTTON, false);
    simulation::SimulationPass();
    holdButtonOver(kRelay);
    simulation::SimulationPass();
    EXPECT_EQ(cell(kRelay).faultCode, tr10::kDefectOpen) << "a tripped circuit takes no clicks";
    EXPECT_TRUE(passesRunning());
}

TEST_F(SimulationPassesTest, AStateOutsideTheRunEndsThePassesAndTheInputPollRunsAgain) {
    m_window->Timer2[0]->start();
    switchOn();
    ASSERT_TRUE(passesRunning());
    // Sets the state directly and skips the switching-off sequence, so ending the passes is left
    // to the next pass.
    SETGLBPOWERSWITCH(tr10::kPowerOff);
    testing_support::ShownHelpTopics topics({3780});
    simulation::SimulationPass();
    EXPECT_FALSE(passesRunning());
    EXPECT_TRUE(pollRunning());
    EXPECT_EQ(topics.shown(), std::vector<std::string>{"topic 3780"});
    // Forgets the first topic, so the check below sees only what the second call shows.
    topics.clear();
    simulation::SimulationPass();
    EXPECT_EQ(topics.shown(), std::vector<std::string>{"topic 3780"}) << "a stray turn changes nothing but the topic";
    EXPECT_TRUE(pollRunning());
}

} // namespace
