// The two picture tests of a symbol being saved: whether its picture joins
// the left and right middle connection points, and which points it joins.
#pragma once

#include "tr10.h"

#include <array>
#include <cstdint>
#include <vector>

namespace symbols {

// Stored draw commands, element 0 unused.
using SymbolDrawList = std::vector<SymbolDrawShort>;

// 1 when the picture (every frame and list, without the objects hidden while
// the circuit runs) is one drawn path from the left middle connection point
// to the right middle one, else 0.
int32_t SymbolConnectsMiddlePoints(const SymbolDrawList& commands);

// The class's used connection points that the picture joins, up to three
// groups of two or more: bit k set for point k (1 bottom left, 2 top left,
// 3 bottom right, 4 top right, 5 left middle, 6 right middle).
void FindConnectedTerminalGroups(const SymbolDrawList& commands, int32_t symbolClass,
                                 std::array<int32_t, 3>& groups);

} // namespace symbols
