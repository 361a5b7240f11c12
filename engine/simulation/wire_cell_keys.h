// Wire cells packed in 32 bits, as the numbering lists them and the wire map
// is built from them: inline on both sides, as both turn every key back.
#pragma once

#include "engine/model/grid_services.h"
#include "engine/state/vocabulary.h"

#include <cstdint>

namespace tr10::sim {

// Rungs and columns stay below 2^15, so that the keys sort in the order wires
// are numbered: every horizontal cell, then every vertical one, each by rung,
// then column.
using WireCellKey = uint32_t;
constexpr int kWireKeyRungShift = 15;
constexpr WireCellKey kVerticalWireKeyBit = WireCellKey{1} << 30;
constexpr WireCellKey kWireKeyField = (WireCellKey{1} << kWireKeyRungShift) - 1;  // a key's rung (shifted) or column

inline WireCellKey wireCellKeyOf(const model::GridCell& at) {
    return (at.side == kHorizontalSide ? 0 : kVerticalWireKeyBit) |
           static_cast<WireCellKey>(at.rung) << kWireKeyRungShift | static_cast<WireCellKey>(at.column);
}

inline model::GridCell wireCellOf(WireCellKey key) {
    return {static_cast<int32_t>(key >> kWireKeyRungShift & kWireKeyField),
            key & kVerticalWireKeyBit ? 0 : kHorizontalSide, static_cast<int32_t>(key & kWireKeyField)};
}

} // namespace tr10::sim
