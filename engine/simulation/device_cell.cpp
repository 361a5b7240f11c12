// The cell of a device under test and what every device test does to it.

#include "engine/simulation/device_cell.h"

#include "engine/model/symbol_table.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/simulation/device_sounds.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/power_flood.h"
#include "engine/simulation/power_repaint.h"
#include "engine/simulation/simulation_log.h"
#include "engine/simulation/simulation_step.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/simulation_state.h"
#include "engine/state/symbols.h"
#include "tr10/constants.h"

#include <cmath>

namespace tr10::sim {
namespace {
} // namespace

// Turns an entry of a circuit-run array into its ladder cell and symbol, then offers the queries
// and effects that device tests share. The entry, cell and symbol pointers are set together or all
// stay null, so checking one is enough. Rung, side and column are filled as soon as the entry
// exists, even if no symbol is found. The helpers below that read device.cell do so unchecked, so
// pass them only a device whose cell was found.
DeviceCell deviceAt(int32_t family, int32_t index) {
    DeviceCell device;
    state::CircuitRunArray* array = circuitRunArray(family);
    if (!array || index < 1 || static_cast<size_t>(index) >= array->size()) return device;
    state::CircuitRunEntry& entry = (*array)[static_cast<size_t>(index)];
    device.rung = entry.rung;
    device.side = entry.side;
    device.column = entry.column;
    LadIndexCellShort* cell = state::ladderIndex().cell(entry.rung, entry.side, entry.column);
    const LadSymbolShort* symbol = cell ? model::symbolInCell(state::symbols(), *cell) : nullptr;
    if (!symbol) return device;
    device.entry = &entry;
    device.cell = cell;
    device.symbol = symbol;
    return device;
}

int32_t familyResult(bool changed, bool waiting) {
    if (changed) return kChanged;
    return waiting ? kStillTiming : kNoChange;
}

bool isOpenOrShorted(const LadIndexCellShort& cell) {
    return cell.faultCode == kDefectOpen || cell.faultCode == kDefectShorted;
}

std::array<uint32_t, 6> cellWords(const DeviceCell& device) {
    return cellTestWords(*device.cell, device.rung, device.side, device.column);
}

uint32_t terminalWord(const DeviceCell& device, const std::array<uint32_t, 6>& words, int32_t terminal) {
    if (terminal < 1 || terminal > 6) return 0;
    // Both numberings start at 1: for terminal 2, a pointer of 5 in testPointPointers[1] gives
    // words[4]. A pointer outside 1..6 gives 0.
    const int32_t word = device.cell->testPointPointers[terminal - 1];
    return word >= 1 && word <= 6 ? words[static_cast<size_t>(word - 1)] : 0;
}

state::MapUnit unitOf(const DeviceCell& device, CellPosition position) {
    return mapUnitOfPosition(position, device.rung, device.side, device.column, device.cell->rotation);
}

// The erase starts from the same unit and runs on either outcome, as the loop never returns early.
// An empty list gives true.
bool unitsJoined(state::MapUnit from, std::initializer_list<state::MapUnit> to) {
    floodPower(kProbeBit, from);
    bool joined = true;
    // Looks for a nonzero word, not for the probe bit, so a bit already on one of these units
    // counts as joined.
    for (state::MapUnit unit : to) joined = joined && flowMaps().tests.get(unit) != 0;
    erasePower(kWholeWord, from);
    return joined;
}

void logDeviceEvent(const DeviceCell& device, int32_t event, int32_t value) {
    addLogLine(device.cell->descriptionText, event, value, true, kNow);
}

void repaintDevice(const DeviceCell& device) {
    repaintTestSpotsInAllWindows(device.rung, device.side, device.column, true, true);
}

void playDeviceSound(const DeviceCell& device, int32_t sound) { startDeviceSound(device.cell->soundChannel, sound); }

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The value must fit an int32_t,
// since the cast does not check it.
int32_t roundedToWhole(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

} // namespace tr10::sim
