// The symbol editor's own clipboard: the objects last cut or copied, kept
// while the program runs so that they can be pasted into another frame or symbol.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <vector>

namespace shell {

struct SymbolClipboard {
    // Numbered from 1 (element 0 stays all zero); corners relative to the
    // copied selection's top-left unit, statuses as they were when copied.
    std::vector<DrawingObjectShort> objects = std::vector<DrawingObjectShort>(1);

    int32_t count() const { return static_cast<int32_t>(objects.size()) - 1; }
    void clear() { objects.assign(1, DrawingObjectShort{}); }
};

} // namespace shell
