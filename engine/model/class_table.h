// The tables of the engine data file besides the class table (test-spot
// offsets, the kept 16-bit table, symbol line codes) and the accessors of all
// of them. Indexes outside a table read 0 and write nothing.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tr10::model {

// Class n's record, or null outside the class table.
const ClassStructure* findClass(int32_t classNumber);

// One field of class n, or 0 outside the class table.
int32_t classField(int32_t classNumber, int32_t ClassStructure::*field);

std::optional<SymbolLineCode> symbolLineCode(int32_t lineStyle);
bool storeSymbolLineCode(int32_t lineStyle, const SymbolLineCode& lineCode);

std::optional<TestSpotPair> testSpotOffset(int32_t pane, int32_t side, int32_t point);

} // namespace tr10::model
