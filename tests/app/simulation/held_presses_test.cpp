// Presses that last over passes, through the real main window: a held left
// press operates once, a latching relay's reset is asked for on every pass
// while Shift and the button are held, push-button heads and the push-to-test
// lamp stay pressed while held and let go on the first pass with the button
// up, and a hold ends without a release once the power leaves state 1.

#include "app/simulation/held_presses.h"

#include "tests/app/simulation/operated_ladder_fixture.h"

namespace {

class HeldPressesTest : public testing_support::OperatedLadderTest {
protected:
    void SetUp() override {
        OperatedLadderTest::SetUp();
        switchOn();
    }
    static bool lit(const Cell& lamp) { return frameOf(lamp) != 0; }
};

TEST_F(HeldPressesTest, ALeftPressHeldFiftyPassesOperatesOnce) {
    holdOver(kLooseContact, kLeft, false, 50);
    passes(52);
    EXPECT_EQ(frameOf(kLooseContact), 1);
    EXPECT_EQ(logLinesWith("C1, Closed"), 1);
    EXPECT_EQ(logLinesWith("C1, Opened"), 0);
}

TEST_F(HeldPressesTest, ShiftHeldOnALatchingRelayAsksForItsResetOnEveryPass) {
    holdOver(kLatchingRelay, kLeft, true, 5);
    for (int pass = 1; pass <= 5; ++pass) {
        simulation::SimulationPass();
        EXPECT_NE(cell(kLatchingRelay).runTimeStatus & kResetRequest, 0) << "pass " << pass;
    }
    simulation::SimulationPass();
    simulation::SimulationPass();
    EXPECT_EQ(cell(kLatchingRelay).runTimeStatus & kResetRequest, 0)
        << "once let go, the powered coil's test takes the request away";
}

TEST_F(HeldPressesTest, AMomentaryHeadStaysPressedWhileHeld) {
    holdOver(kStartButton, kLeft, false, 5);
    passes(5);
    EXPECT_EQ(frameOf(kStartButton), 1);
    EXPECT_TRUE(lit(kStartLamp));
    EXPECT_TRUE(simulation::PressHeld());
    EXPECT_EQ(logLinesWith("PB1, Released"), 0);
    simulation::SimulationPass();
    EXPECT_EQ(frameOf(kStartButton), 0) << "released on the first pass with the button up";
    EXPECT_EQ(logLinesWith("PB1, Released"), 1);
    simulation::SimulationPass();
    EXPECT_FALSE(lit(kStartLamp));
}

TEST_F(HeldPressesTest, AMaintainedHeadStaysUntilTheNextClick) {
    click(kMaintainedButton);
    passes(5);
    EXPECT_EQ(frameOf(kMaintainedButton), 1);
    EXPECT_TRUE(lit(kMaintainedLamp));
    EXPECT_FALSE(simulation::PressHeld());
    click(kMaintainedButton);
    EXPECT_EQ(frameOf(kMaintainedButton), 0);
}

TEST_F(HeldPressesTest, ALockedHeadStaysPressedAndUnlockingLetsItUp) {
    click(kStartButton, kRight);
    ASSERT_EQ(defectOf(kStartButton), tr10::kDefectLocked);
    click(kStartButton);
    passes(5);
    EXPECT_EQ(frameOf(kStartButton), 1) << "the lock holds it down";

    holdOver(kStartButton, kRight, false, 3);
    passes(3);
    EXPECT_EQ(defectOf(kStartButton), 0);
    EXPECT_EQ(frameOf(kStartButton), 1) << "held while the unlocking press lasts";
    simulation::SimulationPass();
    EXPECT_EQ(frameOf(kStartButton), 0);
    EXPECT_EQ(logLinesWith("PB1, Released"), 1);
}

TEST_F(HeldPressesTest, APushToTestLampLightsWhileHeld) {
    holdOver(kTestLamp, kLeft, false, 4);
    passes(4);
    EXPECT_NE(frameOf(kTestLamp), 0);
    passes(2);
    EXPECT_EQ(frameOf(kTestLamp), 0);
    EXPECT_FALSE(simulation::PressHeld());
}

// A short standing under the held head (M1 shorted behind the engine's back,
// no step reporting it) is found by the hold's own check: the breaker trips
// and the head is never released.
TEST_F(HeldPressesTest, AHoldEndsWithoutAReleaseWhenThePowerLeavesStateOne) {
    holdOver(kStartButton, kLeft, false, 10);
    passes(2);
    ASSERT_EQ(frameOf(kStartButton), 1);
    SETLADINDEXDEFECTIVE(kRunningMotor.rung, kRunningMotor.side, kRunningMotor.column, tr10::kDefectShorted);
    CONTACTSTATECHANGED(kRunningMotor.rung, kRunningMotor.side, kRunningMotor.column);
    m_messages.answerNext(platform::user::IDNO);
    simulation::SimulationPass();
    EXPECT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerTripped);
    EXPECT_FALSE(simulation::PressHeld());
    passes(10);
    EXPECT_EQ(frameOf(kStartButton), 1);
    EXPECT_EQ(logLinesWith("PB1, Released"), 0);
}

} // namespace
