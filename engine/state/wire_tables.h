// The wires' tables in the engine state: the wire styles, the wire-number
// texts and whether wires are drawn in their style's colour.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tr10::state {

std::vector<DiagramWireStyle>& wireStyles();
std::vector<std::string>& wireNumberTexts();
// Non-zero: wires are drawn in their style's colour.
int32_t& wireColoursShown();

} // namespace tr10::state
