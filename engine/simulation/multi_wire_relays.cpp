// The turns of the 3-wire and 4-wire relays: their coils, triggers and
// option bits decide one whole status word per turn.

#include "engine/simulation/multi_wire_relays.h"

#include "engine/simulation/simulation_step.h"

namespace tr10::sim {
namespace {

// Symbol classes that select the kind of trigger in oneShotTriggerClosed.
constexpr int32_t kDryTriggerOneShot = 22;
constexpr int32_t kPowerTriggerOneShot = 63;

// Rewrites the option word with one bit set or cleared and the others kept; the arithmetic runs in
// int, hence the cast back.
void setOptionBit(RelayTurn& turn, int16_t bit, bool set) {
    const int16_t options = turn.cell().optionBits;
    turn.cell().optionBits = static_cast<int16_t>(set ? options | bit : options & ~bit);
}

// Moves a 3-wire alternating relay to its other position.
void toggle(RelayTurn& turn) {
    // The new position is the opposite of the stored bit: bit clear gives position 2 and operates
    // the contacts, bit set gives position 1 and releases them with the coil still on.
    const bool position2 = (turn.cell().optionBits & relay_option::kPosition2) == 0;
    setOptionBit(turn, relay_option::kPosition2, position2);
    turn.setStatus(position2 ? coil::kEnergiseAll : coil::kEnergisedReleaseAll);
    turn.changed();
}

// An operator's lock moving a 3-wire alternating relay straight to a
// position; energised only when it was.
void goToPosition(RelayTurn& turn, bool position2) {
    turn.log(kLogEnergised);
    const int32_t status = position2 ? coil::kEnergiseAll : coil::kEnergisedReleaseAll;
    // A lock can move the relay while its coil is dead. The energised bit is then masked out, or
    // the next turn would take the coil for powered and log a loss that never happened.
    turn.setStatus(turn.energised() ? status : status & ~coil::kEnergised);
    setOptionBit(turn, relay_option::kPosition2, position2);
    turn.changed();
}

// A 4-wire coil lost: everything released, frame 0.
void releaseFourWire(RelayTurn& turn) {
    turn.log(kLogDeEnergised);
    // The old frame tells what is being lost: 3 is an activated relay, 2 is entered together with
    // a delay and its box. Both tests must come before enter sets frame 0.
    if (turn.frame() == 3) turn.log(kLogDeActivated);
    if (turn.frame() == 2) turn.eraseBox();
    turn.enter(coil::kReleaseAll, 0);
    turn.redrawChanged();
}

// Class 63 needs power across its two stub words, class 22 a closed dry contact. Another class
// reads as open, so it never fires.
bool oneShotTriggerClosed(RelayTurn& turn) {
    switch (turn.entry().symbolClass) {
    case kPowerTriggerOneShot:
        return turn.wordsPowered(kStubWord1, kStubWord3);
    case kDryTriggerOneShot:
        return turn.dryContactClosed();
    default:
        return false;
    }
}

} // namespace

// Terminals 5 and 6 feed the set coil, 1 and 6 the reset coil. Frame 0 is the unlatched rest,
// frame 2 the latched one, and frame 1 is shown while a reset delay runs.
void testLatchingRelay3Wire(RelayTurn& turn) {
    const bool set = turn.terminalsPowered(5, 6);
    const bool reset = turn.terminalsPowered(1, 6);
    const bool faulty = turn.coilFaulty();
    // With both inputs powered the relay stays as it is; even a running delay is not tested until
    // one of them drops.
    if (set && reset) return;
    const bool on = turn.energised();
    const bool timing = turn.timing();
    if (reset && !faulty) {
        if (!on && turn.frame() == 2) {
            turn.log(kLogResetEnergised);
            turn.logWithoutTimes(kLogReset);
            if (turn.firstDelay() != 0.0f) {
                turn.logDelayStarted(turn.firstDelay());
                // The instantaneous contacts release now. Frame 1 leads later turns to the delay
                // test below, where the delayed contacts follow.
                turn.enter(coil::kTimingReleaseInstant, 1);
                turn.startDelay();
            } else {
                turn.enter(coil::kReleaseAll, 0);
            }
            turn.redrawChanged();
        } else if (turn.frame() == 1 && turn.delayRanOut(turn.firstDelay(), render::kDelayToActivationColour)) {
            turn.log(kLogDelayCompleted);
            turn.setStatus(coil::kReleaseDelayed);
            turn.eraseBox();
            turn.setFrame(0);
            turn.redrawChanged();
        }
        return;
    }
    // A faulty coil also comes here with reset powered, so a fault counts as losing both inputs.
    if (!set || faulty) {
        if (on) {
            turn.log(kLogSetDeEnergised);
            dropLatchingCoil(turn, 0);
        } else if (timing) {
            dropLatchingCoil(turn, 2);  // an interrupted unlatching leaves the relay latched
        } else if (turn.resetRequested()) {
            turn.log(kLogResetDeEnergised);
            turn.enter(coil::kReleaseDelayed, 0);
            turn.redrawChanged();
        }
        return;
    }
    // Only an unlatched relay at rest can be set: one already latched stands at frame 2, and
    // powering set again changes nothing.
    if (!on && !timing && turn.frame() == 0) {
        turn.log(kLogSetEnergised);
        turn.logWithoutTimes(kLogLatched);
        energiseAfterFirstDelay(turn);
        turn.redrawChanged();
    } else if (on && timing && turn.delayRanOut(turn.firstDelay(), render::kDelayToActivationColour)) {
        completeFirstDelay(turn);
    }
}

// The coil is on terminals 5 and 6, the trigger on 1 and 6. While the coil is on, the frame
// remembers the trigger, 1 open and 2 closed, so comparing it with the present trigger finds the
// edges.
void testAlternatingRelay3Wire(RelayTurn& turn) {
    const int16_t options = turn.cell().optionBits;
    const bool unlocked = (options & (relay_option::kLock1OrRetrigger | relay_option::kLock2)) == 0;
    const bool alternateOnClosing = (options & relay_option::kAlternateOnClosing) != 0;
    // A requested move comes before the coil test and ends the turn, so it works with or without
    // coil power.
    if (turn.status() & (coil::kToPosition2 | coil::kToPosition1)) {
        goToPosition(turn, (turn.status() & coil::kToPosition2) != 0);
        return;
    }
    const bool coilPowered = !turn.coilFaulty() && turn.terminalsPowered(5, 6);
    const bool on = turn.energised();
    if (!coilPowered) {
        if (!on) return;
        turn.log(kLogDeEnergised);
        turn.setStatus(coil::kReleaseAll);
        if (turn.faultCode() == 0 && unlocked) turn.eraseBox();
        turn.setFrame(0);
        turn.redrawChanged();
        return;
    }
    if (!on) {
        turn.log(kLogEnergised);
        turn.setStatus(coil::kEnergisedOnly);
        // Power always returns in position 1. Had the bit stayed set from before the loss, the
        // first toggle would compute position 1 and leave the released contacts where they are.
        setOptionBit(turn, relay_option::kPosition2, false);
        turn.setFrame(1);
        turn.redraw();
        if ((options & relay_option::kLock2) == 0) {
            turn.reportTwoOverwriting();
            return;
        }
        turn.log(kLogTriggerEnergised);
        setOptionBit(turn, relay_option::kPosition2, true);
        turn.setStatus(coil::kEnergiseAll);
        turn.changed();
        return;
    }
    const bool triggered = turn.terminalsPowered(1, 6);
    // One of the two edges toggles and the other is only reported, so a full close and open moves
    // the relay once. With a lock set, neither edge is followed.
    if (triggered && turn.frame() == 1 && unlocked) {
        turn.log(kLogTriggerEnergised);
        turn.setFrame(2);
        turn.redraw();
        if (alternateOnClosing) toggle(turn);
        else turn.reportTwoOverwriting();
    } else if (!triggered && turn.frame() == 2 && unlocked) {
        turn.log(kLogTriggerDeEnergised);
        turn.setFrame(1);
        turn.redraw();
        if (alternateOnClosing) turn.reportTwoOverwriting();
        else toggle(turn);
    }
}

// Frame 0 is a dead coil, 1 a powered coil waiting for its trigger, 2 a running delay, 3
// activated. During a delay the energised bit tells which one: set for activation, clear for
// release. At most one branch runs per turn.
void testStandardRelay4Wire(RelayTurn& turn) {
    if (!turn.coilPowered()) {
        if (turn.frame() != 0) releaseFourWire(turn);
        return;
    }
    const bool closed = turn.dryContactClosed();
    const bool on = turn.energised();
    const bool timing = turn.timing();
    const int32_t frame = turn.frame();
    // Frame 0 is accepted too, so a trigger already closed when power arrives starts the relay
    // without a turn in frame 1.
    if (frame <= 1 && !timing && closed) {
        turn.log(kLogEnergised);
        if (turn.firstDelay() != 0.0f) {
            turn.log(kLogDelayInitiated);
            turn.enter(coil::kTimingEnergiseInstant, 2);
            turn.startDelay();
        } else {
            turn.log(kLogActivated);
            turn.enter(coil::kEnergiseAll, 3);
        }
    } else if (frame == 0 && !timing) {
        turn.log(kLogEnergised);
        turn.enter(coil::kCleared, 1);
    } else if (!on && timing && closed) {  // the trigger closed again during the release delay
        // The delayed contacts have not released yet, so only the instantaneous ones need to be
        // operated again.
        turn.setStatus(coil::kEnergiseInstant);
        turn.eraseBox();
        turn.setFrame(3);
    } else if (on && timing && !closed) {
        // The trigger opened during the activation delay: the instantaneous
        // contacts follow it back, as a 2-wire relay's follow its coil.
        turn.setStatus(coil::kReleaseInstant);
        turn.eraseBox();
        turn.setFrame(1);
    } else if (on && timing) {
        // The trigger is still closed here, as the open case was taken above. A delay still
        // running returns without reporting a change.
        if (!turn.delayRanOut(turn.firstDelay(), render::kDelayToActivationColour)) return;
        turn.log(kLogActivated);
        turn.setStatus(coil::kEnergiseDelayed);
        turn.eraseBox();
        turn.setFrame(3);
    } else if (timing) {
        if (!turn.delayRanOut(turn.secondDelay(), render::kDelayToReleaseColour)) return;
        turn.log(kLogDeActivated);
        turn.setStatus(coil::kReleaseDelayed);
        turn.showFaultsOrEraseBox();
        turn.setFrame(1);
    } else if (on && !closed) {
        if (turn.secondDelay() != 0.0f) {
            turn.log(kLogDelayInitiated);
            turn.enter(coil::kTimingReleaseInstant, 2);
            turn.startDelay();
        } else {
            turn.log(kLogDeActivated);
            turn.enter(coil::kReleaseAll, 1);
        }
    } else {
        // Settled: waiting with the trigger open, or activated with it closed. Returning skips the
        // redraw and the change report.
        return;
    }
    turn.redrawChanged();
}

void testOneShotRelay(RelayTurn& turn) {
    state::CircuitRunEntry& entry = turn.entry();
    if (!turn.coilPowered()) {
        if (turn.frame() == 0) return;
        releaseFourWire(turn);
        // Losing the coil rearms the relay: familyFlag marks a shot already fired since power came
        // on.
        entry.familyFlag = 0;
        return;
    }
    const bool closed = oneShotTriggerClosed(turn);
    const bool on = turn.energised();
    const bool timing = turn.timing();
    const int32_t frame = turn.frame();
    if (frame == 0 && !timing && !closed) {
        turn.log(kLogEnergised);
        turn.enter(coil::kCleared, 1);
        turn.redrawChanged();
    } else if (frame <= 1 && !timing && closed) {
        // A fired relay needs the retrigger option to fire again. The test looks at the trigger's
        // level, not its edge, so with the option a trigger held closed fires again once the relay
        // is back in frame 1.
        const bool mayFire = entry.familyFlag == 0 || (turn.cell().optionBits & relay_option::kLock1OrRetrigger) != 0;
        if (!mayFire) return;
        entry.familyFlag = 1;
        turn.log(kLogEnergised);
        if (turn.firstDelay() != 0.0f) {
            // The pending instantaneous work waits for the family's next change.
            turn.logDelayStarted(turn.firstDelay());
            turn.enter(coil::kTimingEnergiseInstant, 2);
            turn.startDelay();
            turn.stillTiming();
        } else {
            turn.log(kLogActivated);
            turn.enter(coil::kEnergiseAll, 3);
            turn.changed();
        }
        turn.redraw();
    } else if (on && timing) {
        // The trigger is not consulted during either delay, so opening it does not cut the shot
        // short.
        if (!turn.delayRanOut(turn.firstDelay(), render::kDelayToActivationColour)) return;
        turn.log(kLogDelayCompleted);
        turn.log(kLogActivated);
        // Both contact groups are named because the instantaneous work set when the delay began
        // may still be pending, and this status replaces it.
        turn.setStatus(coil::kEnergiseAll);
        turn.eraseBox();
        turn.setFrame(3);
        turn.redrawChanged();
    } else if (timing) {
        if (!turn.delayRanOut(turn.secondDelay(), render::kDelayToReleaseColour)) return;
        turn.log(kLogDelayCompleted);
        turn.log(kLogDeActivated);
        turn.setStatus(coil::kReleaseAll);
        turn.showFaultsOrEraseBox();
        turn.setFrame(1);
        turn.redrawChanged();
    } else if (frame == 3) {
        if (turn.secondDelay() != 0.0f) {
            turn.logDelayStarted(turn.secondDelay());
            turn.enter(coil::kTimingReleaseInstant, 3);
            turn.startDelay();
            turn.stillTiming();
        } else {
            turn.log(kLogDeActivated);
            turn.enter(coil::kReleaseAll, 1);
            turn.changed();
        }
        turn.redraw();
    }
}

} // namespace tr10::sim
