// The cell of a device under test: its terminals' test words and its symbol,
// and what every device test does to it: log a line, repaint, play a sound.
#pragma once

#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/flow_map.h"
#include "engine/state/simulation_state.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace tr10::sim {

// A device of a circuit-run array with its cell; null members when the
// entry's cell holds no symbol.
struct DeviceCell {
    state::CircuitRunEntry* entry = nullptr;
    LadIndexCellShort* cell = nullptr;
    const LadSymbolShort* symbol = nullptr;
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// The device of entry `index` (1..n) of the family's array.
DeviceCell deviceAt(int32_t family, int32_t index);
// Visits the devices of the family in the order of its array, with their
// entry numbers; entries whose cell holds no symbol are passed over.
template <class Visit>
void forEachDevice(int32_t family, Visit visit) {
    for (int32_t index = 1; index <= circuitRunCount(family); ++index) {
        const DeviceCell device = deviceAt(family, index);
        if (device.cell) visit(device, index);
    }
}
// A family test's result: 1 when a device changed state, else 2 when one is
// still timing or waiting, else 0.
int32_t familyResult(bool changed, bool waiting);

// Whether the cell's fault (open or shorted) cuts it off from its supply.
bool isOpenOrShorted(const LadIndexCellShort& cell);

// The cell's six test words in their fixed order (corner stubs, then the
// left/top and the right/bottom line), index 0 for word 1.
std::array<uint32_t, 6> cellWords(const DeviceCell& device);
// The test word of terminal k (1..6) through the cell's test-point pointer.
uint32_t terminalWord(const DeviceCell& device, const std::array<uint32_t, 6>& words, int32_t terminal);

// The map unit of a position inside the device's cell, turned with its rotation.
state::MapUnit unitOf(const DeviceCell& device, CellPosition position);
// Whether every unit of `to` is joined to `from` by conductors: floods bit 1
// of the test array from `from`, looks at the others, and takes the flood
// away again.
bool unitsJoined(state::MapUnit from, std::initializer_list<state::MapUnit> to);

// A line of the log for the device's description, with times.
void logDeviceEvent(const DeviceCell& device, int32_t event, int32_t value = 0);
// The device's test spots and symbol in every pane.
void repaintDevice(const DeviceCell& device);
// Plays a sound of the device's channel from its start, while sound effects
// are on; a device without a channel plays nothing.
void playDeviceSound(const DeviceCell& device, int32_t sound);

// Rounds to the nearest whole number, halves to even.
int32_t roundedToWhole(float value);

} // namespace tr10::sim
