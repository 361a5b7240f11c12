// Switching loads and push-to-test indicators by the power that reaches
// their terminals, with their log lines, frames and sounds.

#include "engine/simulation/load_tests.h"

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/device_sounds.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/simulation_clock.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/ladder_index.h"
#include "engine/state/simulation_state.h"
#include "tr10/constants.h"

#include <array>
#include <cmath>

namespace tr10::sim {
namespace {

constexpr int32_t kLoadSound = 1;
// These two values go into an entry's runningFlag, and switchOff passes the first to the count
// that decides whether a shared channel may fall silent.
constexpr int16_t kSoundRunning = 1;
constexpr int16_t kSoundStopped = 0;

// The six test words of a cell, and terminal k (1..6) through the cell's
// test-point pointers.
struct CellPower {
    std::array<uint32_t, 6> words{};
    // Borrowed from the ladder index, not owned; terminal() dereferences it, so a CellPower has to
    // be built through powerOf.
    const LadIndexCellShort* cell = nullptr;

    // Words are numbered from 1, so lineEnd(5) reads words[4]; the number is not range-checked
    // here.
    uint32_t lineEnd(int32_t word) const { return words[static_cast<size_t>(word - 1)]; }
    uint32_t terminal(int32_t k) const {
        // With testPointPointers[0] == 3, terminal(1) yields words[2]. A pointer outside 1..6
        // gives 0, a word with no bits set, instead of reading past the array.
        const int32_t word = cell->testPointPointers[k - 1];
        return word >= 1 && word <= 6 ? lineEnd(word) : 0;
    }
};

// May be null; testLoads and testIndicator check for that before going on, while switchOn and
// switchOff dereference the result unchecked.
LadIndexCellShort* entryCell(const state::CircuitRunEntry& entry) {
    return state::ladderIndex().cell(entry.rung, entry.side, entry.column);
}

CellPower powerOf(const LadIndexCellShort& cell, const state::CircuitRunEntry& entry) {
    return {cellTestWords(cell, entry.rung, entry.side, entry.column), &cell};
}

bool isOpenOrShorted(const LadIndexCellShort& cell) {
    return cell.faultCode == kDefectOpen || cell.faultCode == kDefectShorted;
}

void logEvent(const LadIndexCellShort& cell, int32_t event, float now) {
    addLogLine(cell.descriptionText, event, 0, true, now);
}

void redraw(const state::CircuitRunEntry& entry) {
    repaintTestSpotsInAllWindows(entry.rung, entry.side, entry.column, true, true);
}

// What one load did in this call.
enum class LoadOutcome { Nothing, Pending, Switched };

// The new LoadState, and the switching time from which the reaction switches count.
void switchLoad(LadIndexCellShort& cell, int32_t status, int32_t event, float now) {
    logEvent(cell, event, now);
    cell.runTimeStatus = status;
    cell.property1 = now;
    cell.property2 = now;
}

LoadOutcome switchOn(int32_t family, int32_t index, float now) {
    state::CircuitRunEntry& entry = (*circuitRunArray(family))[static_cast<size_t>(index)];
    LadIndexCellShort& cell = *entryCell(entry);
    // Only the two switching states are written here, so a powered load keeps answering Pending on
    // later calls until its status is changed elsewhere. This test comes before the comparison
    // with kOn so that a load in transition is not reported as Nothing.
    if (cell.runTimeStatus == load::kSwitchingOn) return LoadOutcome::Pending;
    if (cell.runTimeStatus >= load::kOn) return LoadOutcome::Nothing;
    // Reached from off and also from a switch-off still in progress, provided that status lies
    // below kOn; the switching time then starts afresh.
    switchLoad(cell, load::kSwitchingOn, kLogEnergised, now);
    symbolNextFrame(entry.rung, entry.side, entry.column);
    redraw(entry);
    entry.runningFlag = kSoundRunning;
    startDeviceSound(cell.soundChannel, kLoadSound);
    return LoadOutcome::Switched;
}

LoadOutcome switchOff(int32_t family, int32_t index, float now) {
    state::CircuitRunEntry& entry = (*circuitRunArray(family))[static_cast<size_t>(index)];
    LadIndexCellShort& cell = *entryCell(entry);
    if (cell.runTimeStatus == load::kSwitchingOff) return LoadOutcome::Pending;
    if (cell.runTimeStatus < load::kOn) return LoadOutcome::Nothing;
    switchLoad(cell, load::kSwitchingOff, kLogDeEnergised, now);
    symbolPreviousFrame(entry.rung, entry.side, entry.column);
    redraw(entry);
    // Cleared before the count below, so that this load no longer stands as running on its
    // channel.
    entry.runningFlag = kSoundStopped;
    // Loads on one channel share its sound: it stops with the last of them.
    if (totalRunEntriesOnChannel(family, kSoundRunning, cell.soundChannel, index) == 0) {
        stopDeviceSound(cell.soundChannel, kLoadSound);
    }
    return LoadOutcome::Switched;
}

// The frames of a push-to-test indicator: button released or held, lamp dark or lit.
constexpr uint8_t kReleasedDark = 0;
constexpr uint8_t kHeldDark = 2;
constexpr uint8_t kLit = 1;  // added to the dark frame

bool testIndicator(state::CircuitRunEntry& entry) {
    LadIndexCellShort* cell = entryCell(entry);
    if (!cell) return false;
    // The entry's startTime serves as the button state here: it is rounded to the nearest integer,
    // so 0.4 counts as released and 0.5 as held.
    const bool held = std::lround(entry.startTime) != 0;
    const CellPower power = powerOf(*cell, entry);
    // The button selects the feed, terminal 1 when held and terminal 5 when released; terminal 6
    // is the other side of the lamp in both positions.
    const bool lit = reachesTwoPhases(power.terminal(held ? 1 : 5), power.terminal(6));
    const uint8_t dark = held ? kHeldDark : kReleasedDark;
    // Held and lit gives 2 + 1 = 3, released and lit 0 + 1 = 1.
    const uint8_t frame = lit ? static_cast<uint8_t>(dark + kLit) : dark;
    // The frame doubles as the remembered state: an unchanged one means no log line, no redraw and
    // no reported change.
    if (cell->frame == frame) return false;
    logEvent(*cell, lit ? kLogEnergised : kLogDeEnergised, timeOfDay());
    cell->frame = frame;
    redraw(entry);
    return true;
}

} // namespace

int32_t testLoads(int32_t family) {
    const int32_t count = circuitRunCount(family);
    // Read once, so that all loads switched in this call carry the same time; an empty family does
    // not read the clock.
    const float now = count > 0 ? timeOfDay() : 0.0f;
    bool switched = false;
    bool pending = false;
    // Run entries are numbered from 1 to count inclusive; element 0 is not visited.
    for (int32_t index = 1; index <= count; ++index) {
        const state::CircuitRunEntry& entry = (*circuitRunArray(family))[static_cast<size_t>(index)];
        const LadIndexCellShort* cell = entryCell(entry);
        if (!cell) continue;
        const CellPower power = powerOf(*cell, entry);
        // An open or shorted load counts as unpowered whatever reaches it, so a load that is on
        // gets switched off when such a fault is set. The line ends are words 5 and 6 directly,
        // not looked up through the test-point pointers.
        const bool powered = !isOpenOrShorted(*cell) && reachesTwoPhases(power.lineEnd(5), power.lineEnd(6));
        const LoadOutcome outcome = powered ? switchOn(family, index, now) : switchOff(family, index, now);
        switched |= outcome == LoadOutcome::Switched;
        pending |= outcome == LoadOutcome::Pending;
    }
    // A switched load outranks a pending one: with one of each, the result is kChanged.
    return switched ? kChanged : pending ? kStillTiming : kNoChange;
}

int32_t testIndicatorsPushToTest(int32_t family) {
    bool changed = false;
    for (int32_t index = 1; index <= circuitRunCount(family); ++index) {
        // The |= evaluates its right side even when changed is already true; a short-circuiting ||
        // would leave the later indicators untested.
        changed |= testIndicator((*circuitRunArray(family))[static_cast<size_t>(index)]);
    }
    return changed ? kChanged : kNoChange;
}

} // namespace tr10::sim
