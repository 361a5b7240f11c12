// The colour tables in the engine state: the screen and print schemes, the
// sixteen standard colours and the three highlight groups.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <vector>

namespace tr10::state {

struct ColourTables {
    std::vector<SchemeInfo> schemes;       // 0 screen, 1 print
    std::vector<int32_t> standardColours;  // the 16 standard colours 0..15
    std::vector<HighlightGroup> highlightGroups;  // 0..2
};

ColourTables& colours();

} // namespace tr10::state
