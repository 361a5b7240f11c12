// One relay's or timer's turn in its family's test, and the walk that gives
// every device of a family its turn.

#include "engine/simulation/relay_turn.h"

#include "engine/render/status_overlays.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/device_sounds.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/simulation_state.h"
#include "tr10/constants.h"

#include <cmath>

namespace tr10::sim {
namespace {

// Where the probe of a dry contact enters the cell and where it must arrive.
constexpr CellPosition kProbeStart{3, 1};
constexpr CellPosition kProbeEnd{5, 1};

} // namespace

RelayTurn::RelayTurn(state::CircuitRunEntry& entry, LadIndexCellShort& cell, float now, int32_t& familyResult)
    : m_entry(entry), m_cell(cell), m_words(cellTestWords(cell, entry.rung, entry.side, entry.column)),
      m_rung(entry.rung), m_side(entry.side), m_column(entry.column), m_now(now), m_familyResult(familyResult),
      m_status(cell.runTimeStatus) {}

bool RelayTurn::energised() const { return (m_status & coil::kEnergised) != 0; }
bool RelayTurn::timing() const { return (m_status & coil::kTiming) != 0; }
bool RelayTurn::resetRequested() const { return (m_status & coil::kIntervalOverOrReset) != 0; }

// Word numbers count from 1, so word(1) reads m_words[0]. A number outside 1 to 6 gives a word
// with no bits set instead of reading past the array.
uint32_t RelayTurn::word(int32_t n) const { return n >= 1 && n <= 6 ? m_words[static_cast<size_t>(n - 1)] : 0; }

bool RelayTurn::wordsPowered(int32_t a, int32_t b) const { return reachesTwoPhases(word(a), word(b)); }

// Terminals count from 1 and k and m are not checked. The cell maps each to a word number: if
// terminal 3 holds 5, word(5) is tested, which is m_words[4].
bool RelayTurn::terminalsPowered(int32_t k, int32_t m) const {
    return wordsPowered(m_cell.testPointPointers[k - 1], m_cell.testPointPointers[m - 1]);
}

bool RelayTurn::coilFaulty() const { return m_cell.faultCode == kDefectOpen || m_cell.faultCode == kDefectShorted; }

bool RelayTurn::coilPowered() const { return !coilFaulty() && wordsPowered(kLineWordLeftTop, kLineWordRightBottom); }

bool RelayTurn::dryContactClosed() const {
    const int32_t compared = comparePowerFlowWords(word(kStubWord1), word(kStubWord3));
    // A negative comparison means the two words cannot settle the question, and the probe below
    // decides. Otherwise 1 is closed and any other value open.
    if (compared >= 0) return compared == 1;
    const state::MapUnit start = mapUnitOfPosition(kProbeStart, m_rung, m_side, m_column, m_cell.rotation);
    const state::MapUnit end = mapUnitOfPosition(kProbeEnd, m_rung, m_side, m_column, m_cell.rotation);
    floodPower(kProbeBit, start);
    const bool closed = hasBit(flowMaps().tests.get(end), kProbeBit);
    // Takes every bit out of the units it reaches, not the probe bit alone, so the end unit has to
    // be read before this.
    erasePower(kWholeWord, start);
    return closed;
}

void RelayTurn::log(int32_t event) { addLogLine(m_cell.descriptionText, event, 0, true, kNow); }

void RelayTurn::logWithoutTimes(int32_t event) { addLogLine(m_cell.descriptionText, event, 0, false, kNow); }

void RelayTurn::logDelayStarted(float seconds) {
    // The log gets whole seconds, so a delay of 2.5 is logged as 3, while delayRanOut() measures
    // with the unrounded value.
    addLogLine(m_cell.descriptionText, kLogDelayStarted, static_cast<int32_t>(std::lround(seconds)), true, kNow);
}

void RelayTurn::enter(int32_t status, int32_t frame) {
    setStatus(status);
    setFrame(frame);
}

void RelayTurn::setStatus(int32_t status) { m_cell.runTimeStatus = status; }

void RelayTurn::setFrame(int32_t frame) { m_cell.frame = static_cast<uint8_t>(frame); }

void RelayTurn::startDelay() { m_entry.startTime = m_now; }

// Counts from the time startDelay() stored in the entry, so that call must come first. While time
// is left it shows the remainder and reports still timing itself; with exactly 0 left the delay is
// over.
bool RelayTurn::delayRanOut(float seconds, int32_t colour) {
    const float remaining = remainingTime(m_now, m_entry.startTime, seconds);
    if (remaining <= 0.0f) return true;
    render::showAndKeepRemainingDelay(m_rung, m_side, m_column, remaining, m_entry.lastShown, colour);
    stillTiming();
    return false;
}

void RelayTurn::eraseBox() { render::eraseRunningStatusBox(m_rung, m_side, m_column); }

void RelayTurn::eraseBoxUnlessFaulty() {
    if (m_cell.faultCode == 0) eraseBox();
}

void RelayTurn::showFaultsOrEraseBox() {
    if (m_cell.faultCode != 0) render::updateAllSymbolStatus();
    else eraseBox();
}

void RelayTurn::redraw() { repaintTestSpotsInAllWindows(m_rung, m_side, m_column, true, true); }

void RelayTurn::redrawChanged() {
    redraw();
    changed();
}

void RelayTurn::changed() { m_familyResult = kChanged; }

void RelayTurn::stillTiming() {
    // The result is shared by all devices of the walk: a change reported by an earlier one must
    // not be lost, while changed() may replace still timing later.
    if (m_familyResult == kNoChange) m_familyResult = kStillTiming;
}

// Unlike stillTiming(), this replaces a reported change too: after a device that gave 1, the
// family result becomes 2 unless a later device changes it again.
void RelayTurn::reportTwoOverwriting() { m_familyResult = kStillTiming; }

void RelayTurn::finish() {
    if (m_sound != 0) startDeviceSound(m_cell.soundChannel, m_sound);
}

// True when there is no first delay and the coil is fully energised at once; false when the delay
// has just begun. Neither way redraws the symbol or reports a change, which is left to the caller.
bool energiseAfterFirstDelay(RelayTurn& turn) {
    if (turn.firstDelay() == 0.0f) {
        turn.enter(coil::kEnergiseAll, 2);
        return true;
    }
    turn.logDelayStarted(turn.firstDelay());
    turn.enter(coil::kTimingEnergiseInstant, 1);
    turn.startDelay();
    return false;
}

void completeFirstDelay(RelayTurn& turn) {
    turn.log(kLogDelayCompleted);
    turn.setStatus(coil::kEnergiseDelayed);
    turn.eraseBox();
    // The frame is set before redrawChanged(), so that the symbol is drawn again with the new
    // state already in the cell.
    turn.setFrame(2);
    turn.redrawChanged();
}

void dropLatchingCoil(RelayTurn& turn, int32_t frameAfterTiming) {
    turn.setStatus(coil::kCleared);
    turn.eraseBoxUnlessFaulty();
    // Frame 1 is the one energiseAfterFirstDelay() sets while the delay runs. Any other frame is
    // kept.
    if (turn.frame() == 1) turn.setFrame(frameAfterTiming);
    turn.redraw();
    turn.reportTwoOverwriting();
}

void releaseOnPowerLoss(RelayTurn& turn, int32_t release) {
    turn.log(kLogDeEnergised);
    turn.setStatus(release);
    turn.eraseBoxUnlessFaulty();
    turn.setFrame(0);
    turn.redrawChanged();
}

int32_t testEachDevice(int32_t family, DeviceTest testDevice) {
    state::CircuitRunArray* array = circuitRunArray(family);
    if (!array) return kNoChange;
    // One reading of the clock serves the whole walk, so all delays of the family are measured
    // against the same moment.
    const float now = timeOfDay();
    int32_t result = kNoChange;
    // Entry 0 is passed over. An array that is empty or holds just that entry gives no turns and
    // the result stays kNoChange.
    for (size_t index = 1; index < array->size(); ++index) {
        state::CircuitRunEntry& entry = (*array)[index];
        LadIndexCellShort* cell = state::ladderIndex().cell(entry.rung, entry.side, entry.column);
        if (!cell) continue;
        RelayTurn turn(entry, *cell, now, result);
        testDevice(turn);
        turn.finish();
    }
    return result;
}

} // namespace tr10::sim
