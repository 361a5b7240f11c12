// Paths through multi-wire symbols: the fixed units of each kind placed when
// the flow map is built, and the units a change of state opens and closes.
#pragma once

#include <array>
#include <cstdint>

namespace tr10::sim {

// What the paths of a multi-wire symbol depend on: its kind (the cell's
// initial map value), the cell's rotation byte, fault code and frame, and the
// first three property words of its symbol (the inversion word and variant,
// or the connection matrix).
struct MultiWireCell {
    int32_t kind = 0;
    int32_t rotation = 0;
    int32_t faultCode = 0;
    int32_t frame = 0;
    std::array<int16_t, 3> propertyWords{};
};

// The property words come from symbol `symbolPointer`; all 0 when it names
// no symbol of the table.
MultiWireCell multiWireCellOf(int32_t mapValue, int32_t rotation, int32_t faultCode, int32_t frame,
                              int32_t symbolPointer);

// Places the fixed units of the cell's kind and sets its switched units for
// its present state (its frame, or its shorted fault).
void placeMultiWireStatic(const MultiWireCell& cell, int32_t rung, int32_t side, int32_t column);

// Opens or closes the switched units for a state (0 rest, else operated)
// in the break step (mode 0) or the make step (any other mode) of a change.
void switchMultiWire(const MultiWireCell& cell, int32_t rung, int32_t side, int32_t column, int32_t state,
                     int32_t mode);

} // namespace tr10::sim
