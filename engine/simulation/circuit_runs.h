// Compiling the diagram at power-on: each cell's initial map value and
// test-point pointers, the device lists of the step, loads reset to off, and
// stepping a symbol's picture frame.
#pragma once

#include "engine/state/simulation_state.h"
#include "tr10/stored_records.h"

#include <cstdint>

namespace tr10::sim {

// The device families by their number in the step; each names its
// circuit-run array.
enum CircuitRunFamily : int32_t {
    kStandardRelays2Wire = 1,
    kIntervalRelays = 2,
    kRecycleRelays = 3,
    kLatchingRelays2Wire = 4,
    kAlternatingRelays2Wire = 5,
    kLatchingRelays3Wire = 6,
    kAlternatingRelays3Wire = 7,
    kStandardRelays4Wire = 8,
    kOneShotRelays = 9,
    kLoads = 10,
    kPushToTestIndicators = 11,
    kMotors = 12,
    kStandardCounters = 13,
    kUpDownCounters = 14,
    kPhaseMonitors = 15,
};

// Sets the cell's map value from its symbol's present state.
void setInitialMapValue(LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column);
// Sets the map value of the used cells from their symbols' present state
// (key 0: every cell; otherwise only cells whose symbol pointer is the key).
void setAllInitialMapValues(int32_t key);

// The cell's six test-point pointers from its rotation byte and side.
void setTestPointPointers(LadIndexCellShort& cell, int32_t side);
// The same for every used cell holding a symbol (pointer above 0).
void setAllTestPointPointers();

// The number of used cells whose symbol has that class type or that class
// (-1: that key is not used).
int32_t totalOfClassType(int32_t classType, int32_t symbolClass);

// The family's array, or null for a number outside 1..15.
state::CircuitRunArray* circuitRunArray(int32_t family);
// The number of used entries of the family's array; 0 for an unknown family.
int32_t circuitRunCount(int32_t family);

// Appends the matching used cells at the shared write position (restart:
// from entry 1); never past the array's last entry. Nothing for an unknown
// family.
void buildCircuitRunArray(int32_t family, int32_t classType, int32_t symbolClass, bool restart);
// Sizes and fills the fifteen arrays; empties them.
void buildAllCircuitRunArrays();
void resetAllCircuitRunArrays();

// The index of the first entry for the cell; 0 when none or for an unknown family.
int32_t circuitRunIndex(int32_t family, int32_t rung, int32_t side, int32_t column);
// The entries other than `skip` whose cell plays on that sound channel and
// whose running flag equals the value.
int32_t totalRunEntriesOnChannel(int32_t family, int32_t running, int32_t channel, int32_t skip);

// Frame and run-time status 0 for every load cell of rungs 1..rungs and
// columns 1..columns.
void resetLoadStatusToOff(int32_t rungs, int32_t columns);

// The cell passes of a power-on in one walk, leaving what these leave one
// after the other: resetLoadStatusToOff and removeUnsupportedSoundChannels
// over the range, saveResetValues, setAllInitialMapValues(0),
// setAllTestPointPointers and buildAllCircuitRunArrays.
void prepareCellsForPowerOn(int32_t rungs, int32_t columns);
// Those of a power-off: restoreResetValues, then resetLoadStatusToOff over
// the range.
void restoreCellsAfterPowerOff(int32_t rungs, int32_t columns);

// Steps the cell's frame within its class's frames; false when it could not
// move (or the cell holds no symbol). Neither redraws.
bool symbolNextFrame(int32_t rung, int32_t side, int32_t column);
bool symbolPreviousFrame(int32_t rung, int32_t side, int32_t column);

} // namespace tr10::sim
