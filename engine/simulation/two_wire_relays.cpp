// The turns of the 2-wire relays and timers: each reads its coil and the
// status copied at the start of its turn and writes one whole status word.

#include "engine/simulation/two_wire_relays.h"

#include "engine/simulation/simulation_step.h"

#include <cmath>

namespace tr10::sim {

void testStandardRelay2Wire(RelayTurn& turn) {
    const bool on = turn.energised();
    const bool timing = turn.timing();
    if (turn.coilPowered()) {
        if (!on && !timing) {
            turn.log(kLogEnergised);
            if (energiseAfterFirstDelay(turn)) turn.chooseSound(kSoundOn);
            turn.redrawChanged();
        } else if (!on) {  // power back during the release delay
            turn.log(kLogEnergised);
            turn.setStatus(coil::kEnergiseInstant);
            turn.eraseBox();
            turn.setFrame(2);
            turn.redrawChanged();
            turn.chooseSound(kSoundOn);
        } else if (timing && turn.delayRanOut(turn.firstDelay(), render::kDelayToActivationColour)) {
            completeFirstDelay(turn);
            turn.chooseSound(kSoundOn);
        }
        return;
    }
    if (on && !timing) {
        turn.log(kLogDeEnergised);
        if (turn.secondDelay() != 0.0f) {
            turn.logDelayStarted(turn.secondDelay());
            turn.enter(coil::kTimingReleaseInstant, 1);
            turn.startDelay();
        } else {
            turn.enter(coil::kReleaseAll, 0);
            turn.chooseSound(kSoundOff);
        }
        turn.redrawChanged();
    } else if (on) {  // power lost during the activation delay: the delayed contacts never moved
        turn.setStatus(coil::kReleaseInstant);
        turn.eraseBoxUnlessFaulty();
        turn.log(kLogDeEnergised);
        turn.setFrame(0);
        turn.redrawChanged();
        turn.chooseSound(kSoundOff);
    } else if (timing && turn.delayRanOut(turn.secondDelay(), render::kDelayToReleaseColour)) {
        turn.log(kLogDelayCompleted);
        turn.setStatus(coil::kReleaseDelayed);
        turn.showFaultsOrEraseBox();
        turn.setFrame(0);
        turn.redrawChanged();
        turn.chooseSound(kSoundOff);
    }
}

void testIntervalRelay(RelayTurn& turn) {
    if (!turn.coilPowered()) {
        if (turn.status() != 0) releaseOnPowerLoss(turn, coil::kReleaseAll);
        return;
    }
    const bool on = turn.energised();
    const bool timing = turn.timing();
    if (!on && !timing && !turn.resetRequested()) {
        turn.log(kLogEnergised);
        if (turn.firstDelay() != 0.0f) {
            turn.logDelayStarted(turn.firstDelay());
            turn.enter(coil::kTimingEnergiseInstant, 1);
        } else {
            turn.enter(coil::kTimingActivateAll, 2);
        }
        turn.startDelay();
        turn.redrawChanged();
    } else if (on && timing) {
        if (!turn.delayRanOut(turn.firstDelay(), render::kDelayToActivationColour)) return;
        turn.log(kLogDelayCompleted);
        turn.logDelayStarted(turn.secondDelay());  // also for an interval of 0
        turn.setStatus(coil::kTimingActivateDelayed);
        turn.eraseBox();
        turn.setFrame(2);
        turn.redraw();
        turn.startDelay();
        turn.changed();
    } else if (timing) {
        if (!turn.delayRanOut(turn.secondDelay(), render::kDelayToReleaseColour)) return;
        turn.log(kLogDelayCompleted);
        turn.setStatus(coil::kReleaseAllIntervalOver);
        turn.eraseBox();
        turn.setFrame(3);
        turn.redrawChanged();
    }
    // Once the interval has run out the relay stays in frame 3 until its coil loses power.
}

void testRecycleRelay(RelayTurn& turn) {
    if (!turn.coilPowered()) {
        if (turn.status() != 0) releaseOnPowerLoss(turn, coil::kReleaseDelayed);
        return;
    }
    const float onTime = std::fabs(turn.firstDelay());
    const float offTime = turn.secondDelay();
    const bool on = turn.energised();
    const bool timing = turn.timing();
    if (!on && !timing) {
        turn.log(kLogEnergised);
        if (turn.firstDelay() < 0.0f) {
            turn.logDelayStarted(onTime);
            turn.enter(coil::kTimingEnergiseDelayed, 1);
        } else {
            if (offTime != 0.0f) turn.logDelayStarted(offTime);
            turn.enter(coil::kTimingOnly, 2);
        }
    } else if (on && timing) {  // ON cycle
        if (!turn.delayRanOut(onTime, render::kDelayToReleaseColour)) return;
        if (onTime > 0.0f) turn.log(kLogDelayCompleted);
        if (offTime != 0.0f) {
            turn.logDelayStarted(offTime);
            turn.enter(coil::kTimingReleaseDelayed, 2);
        } else {
            turn.setStatus(coil::kTimingEnergiseDelayed);
        }
    } else if (timing) {  // OFF cycle
        if (!turn.delayRanOut(offTime, render::kDelayToActivationColour)) return;
        if (offTime > 0.0f) turn.log(kLogDelayCompleted);
        if (turn.firstDelay() != 0.0f) {
            turn.logDelayStarted(onTime);
            turn.enter(coil::kTimingEnergiseDelayed, 1);
        } else {
            turn.setStatus(coil::kTimingOnly);
        }
    } else {
        return;
    }
    turn.redraw();
    turn.startDelay();
    turn.changed();
}

void testLatchingRelay2Wire(RelayTurn& turn) {
    const bool on = turn.energised();
    const bool timing = turn.timing();
    if (turn.coilPowered()) {
        if (!on && !timing) {  // also when already latched
            turn.log(kLogEnergised);
            turn.logWithoutTimes(kLogLatched);
            energiseAfterFirstDelay(turn);
            turn.redrawChanged();
        } else if (on && timing && turn.delayRanOut(turn.firstDelay(), render::kDelayToActivationColour)) {
            completeFirstDelay(turn);
        }
        // A reset asked for while the coil is powered is dropped.
        turn.cell().runTimeStatus &= ~coil::kIntervalOverOrReset;
        return;
    }
    if (on) {  // a latched relay keeps frame 2 and all its contacts
        turn.log(kLogDeEnergised);
        dropLatchingCoil(turn, 0);
    } else if (turn.resetRequested() && turn.frame() == 2) {
        // Only the delayed contacts return; the instantaneous ones keep their state.
        turn.log(kLogReset);
        turn.enter(coil::kReleaseDelayed, 0);
        turn.redrawChanged();
    }
}

void testAlternatingRelay2Wire(RelayTurn& turn) {
    // The entry's start time holds which set goes next and its last-shown
    // value marks that it was taken from property 1 once this run.
    state::CircuitRunEntry& entry = turn.entry();
    if (entry.lastShown == 0.0f) {
        entry.startTime = turn.firstDelay();
        entry.lastShown = 1.0f;
    }
    const bool powered = turn.coilPowered();
    if (powered && !turn.energised()) {
        turn.log(kLogEnergised);
        if (entry.startTime != 0.0f) turn.enter(coil::kEnergiseDelayed, 2);
        else turn.enter(coil::kEnergiseInstant, 1);
        turn.chooseSound(kSoundOn);
        turn.redrawChanged();
    } else if (!powered && turn.energised()) {
        turn.log(kLogDeEnergised);
        turn.enter(coil::kReleaseAll, 0);
        entry.startTime = entry.startTime == 0.0f ? 1.0f : 0.0f;
        turn.chooseSound(kSoundOff);
        turn.redrawChanged();
    }
}

} // namespace tr10::sim
