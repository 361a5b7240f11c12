// The symbol table in the engine state: one stored record per symbol the
// diagram uses.
#pragma once

#include "tr10/stored_records.h"

#include <vector>

namespace tr10::state {

// LadSymbol 0..n; empty until first sized.
std::vector<LadSymbolShort>& symbols();

} // namespace tr10::state
