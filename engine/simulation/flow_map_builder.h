// Building the flow map from the ladder cells, and the power-on and
// power-off services that go with it: the saved frames and fault codes,
// motor status bits, and which power point a cell holds.
#pragma once

#include "engine/model/grid_services.h"
#include "engine/simulation/wire_cell_keys.h"
#include "engine/state/flow_map_state.h"
#include "tr10/constants.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tr10::sim {

// Sets the conducting units of the used cells (key 0: all; otherwise only
// cells whose symbol pointer equals the key), marks the crossings whose mark
// keeps the wires apart (whatever the key), then synchronises the test
// arrays. The map is expected freshly zeroed: nothing is cleared here except
// by the paths of multi-wire symbols.
void buildFlowMap(int32_t key);
// buildFlowMap(kCellWire) from the used wire cells that model::
// forEachUsedWireCell visits, their map values set, listed as keys in any
// order: only they are visited rather than every used cell. False, doing
// nothing, where the list cannot serve (a used area placed by several
// threads, or one reaching beyond the listed rungs).
bool buildWireFlowMap(std::span<const WireCellKey> keys);

// Saves the frame and fault code of every cell of the used area; restores
// them (except in cells of multi-cell symbols) and drops the saved copy.
void saveResetValues();
void restoreResetValues();

// The same cell by cell, for walks that do more on each cell of the used
// area's rectangle: the copy sized for the area (null without one), each
// cell's values saved into it or restored from the copy, and the copy
// dropped, its memory kept for the next power-on.
state::ResetValues* startSavingResetValues();
void dropResetValues();

// Inline, as the walks call them for every cell.
inline size_t resetValueIndex(const state::ResetValues& values, int32_t rung, int32_t side, int32_t column) {
    return (static_cast<size_t>(column) * 2 + static_cast<size_t>(side)) * (static_cast<size_t>(values.rungs) + 1) +
           static_cast<size_t>(rung);
}

inline void saveResetValue(state::ResetValues& values, const LadIndexCellShort& cell, int32_t rung, int32_t side,
                           int32_t column) {
    values.entries[resetValueIndex(values, rung, side, column)] = {cell.frame, cell.faultCode};
}

inline void restoreResetValue(const state::ResetValues& values, LadIndexCellShort& cell, int32_t rung, int32_t side,
                              int32_t column) {
    if (cell.symbolPointer == kCellMultiCellSymbol || rung > values.rungs || column > values.columns) return;
    const std::array<uint8_t, 2>& saved = values.entries[resetValueIndex(values, rung, side, column)];
    cell.frame = saved[0];
    cell.faultCode = saved[1];
}

// Applies a motor status event to the cell's run-time status (through a copy:
// the status is a field of a packed record and may sit at any address).
void setMotorStatusBits(LadIndexCellShort& cell, int32_t code);
void setMotorStatusBits(int32_t rung, int32_t side, int32_t column, int32_t code);

} // namespace tr10::sim
