// The power sources in the engine state: the power-point entries and the
// transformers.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <vector>

namespace tr10::state {

// Both tables exist only once the program sizes them for a diagram.
struct PowerSourceTables {
    std::vector<PowerPoint> powerPoints;
    std::vector<XfmrShort> transformers;
};

PowerSourceTables& powerSources();

} // namespace tr10::state
