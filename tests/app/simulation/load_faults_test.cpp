// Shift and a button on the loads of the running circuit through the real
// main window: the motor faults by the motor's run and its defect before,
// stamped with the manual clock and with the status event's bits set, and
// the position chosen for an energised alternating relay.

#include "app/simulation/load_faults.h"

#include "outside/convert/tr10convert.h"
#include "tests/app/simulation/operated_ladder_fixture.h"

namespace {

// Each motor row sets up a cell, takes a snapshot after two passes, presses once and compares the
// cell with that snapshot, so only the press's own changes count. The expected status is the
// snapshot's with the row's event applied through SETMOTORSTATUSBITS. The relay test instead
// carries its state from one press to the next. Both need the power on first, and a pass between
// presses so that the release is seen.
constexpr int32_t kOverload = 1;
constexpr int32_t kLockedRotor = 2;
constexpr int32_t kNoEvent = 0;

class LoadFaultsTest : public testing_support::OperatedLadderTest {
protected:
    // Shift and the button over the symbol for the operating pass only; the
    // pass that sees the button up is left to the caller.
    void shiftPress(const Cell& at, int32_t button) {
        holdOver(at, button, true);
        passes(1);
    }
};

TEST_F(LoadFaultsTest, MotorFaultsFollowTheMotorsRunAndItsDefect) {
    struct Row {
        const char* name;
        int32_t button;
        bool running;
        int32_t before;
        int32_t after;
        int32_t statusEvent;
        bool stampsProperty1;
        bool stampsProperty2;
    };
    using enum tr10::DefectCode;
    // On a running motor property1 is stamped when a locked rotor comes or goes, and property2
    // when the motor leaves or returns to kDefectNone. Locked rotor to overload therefore stamps
    // only property1, none to overload only property2, and none to locked rotor both. A stopped
    // motor takes the defect alone, with no event and no stamp.
    const Row rows[] = {
        {"stopped, overload cleared", kOverload, false, kDefectOverloaded, kDefectNone, kNoEvent, false, false},
        {"stopped, overloaded", kOverload, false, kDefectNone, kDefectOverloaded, kNoEvent, false, false},
        {"running, overload cleared", kOverload, true, kDefectOverloaded, kDefectNone, 3, false, true},
        {"running, locked rotor turned overload", kOverload, true, kDefectLockedRotor, kDefectOverloaded, 6, true,
         false},
        {"running, overloaded", kOverload, true, kDefectNone, kDefectOverloaded, 6, false, true},
        {"stopped, locked rotor cleared", kLockedRotor, false, kDefectLockedRotor, kDefectNone, kNoEvent, false, false},
        {"stopped, rotor locked", kLockedRotor, false, kDefectOpen, kDefectLockedRotor, kNoEvent, false, false},
        {"running, locked rotor cleared", kLockedRotor, true, kDefectLockedRotor, kDefectNone, 4, true, true},
        {"running, overload turned locked rotor", kLockedRotor, true, kDefectOverloaded, kDefectLockedRotor, 5, true,
         false},
        {"running, rotor locked", kLockedRotor, true, kDefectNone, kDefectLockedRotor, 5, true, true},
    };
    switchOn();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Cell motor = row.running ? kRunningMotor : kStoppedMotor;
        SETLADINDEXDEFECTIVE(motor.rung, motor.side, motor.column, row.before);
        // The clock moves on for each row so that its reading differs from the stamps of earlier
        // rows; otherwise a missed stamp could pass for a fresh one.
        platform::kernel::advanceManualClock(1500);
        passes(2);
        const LadIndexCell before = cell(motor);
        ASSERT_EQ((before.runTimeStatus & 1) != 0, row.running);
        const float now = TIMERDLL(nullptr);
        shiftPress(motor, row.button);
        const LadIndexCell after = cell(motor);
        EXPECT_EQ(after.faultCode, row.after);
        int32_t status = before.runTimeStatus;
        if (row.statusEvent != kNoEvent) SETMOTORSTATUSBITS(&status, row.statusEvent);
        EXPECT_EQ(after.runTimeStatus, status);
        EXPECT_EQ(after.property1, row.stampsProperty1 ? now : before.property1);
        EXPECT_EQ(after.property2, row.stampsProperty2 ? now : before.property2);
        passes(1);
    }
}

TEST_F(LoadFaultsTest, ShiftPressesChooseTheAlternatingRelaysPosition) {
    // Option value 1 pairs with status bit 16 and value 2 with bit 15, so the lower option has the
    // higher status bit.
    constexpr int32_t kToFirst = 1 << 16;
    constexpr int32_t kToSecond = 1 << 15;
    switchOn();
    ASSERT_NE(cell(kAlternatingRelay).runTimeStatus & 1, 0) << "the relay is energised";

    shiftPress(kAlternatingRelay, 1);
    EXPECT_EQ(cell(kAlternatingRelay).optionBits & 3, 1);
    EXPECT_NE(cell(kAlternatingRelay).runTimeStatus & kToFirst, 0);
    passes(1);

    // The relay still holds 1 from the left press, so the mask of 3 gives 2 only if that bit was
    // dropped; 3 would mean both were set.
    shiftPress(kAlternatingRelay, 2);
    EXPECT_EQ(cell(kAlternatingRelay).optionBits & 3, 2) << "the other position's bit is cleared";
    EXPECT_NE(cell(kAlternatingRelay).runTimeStatus & kToSecond, 0);
    passes(1);

    shiftPress(kAlternatingRelay, 2);
    EXPECT_EQ(cell(kAlternatingRelay).optionBits & 3, 0) << "the same press again lets it alternate";
    EXPECT_EQ(cell(kAlternatingRelay).runTimeStatus & (kToFirst | kToSecond), 0);
}

} // namespace
