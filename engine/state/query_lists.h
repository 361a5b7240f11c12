// The lists that queries fill for the program to read back: what the
// highlighted blocks hold, and the group numbers that cells carry.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tr10::state {

// One entry of the list of what highlighted blocks hold: a kind and an
// identifier (a class type and class, a pointer, an object kind, ...).
struct BlockContentsEntry {
    int32_t kind = 0;
    int32_t identifier = 0;
    bool operator==(const BlockContentsEntry&) const = default;
};

// Entries 1..n after entry 0 (0, 0); absent until the list is first reset.
std::optional<std::vector<BlockContentsEntry>>& blockContents();
// Entries 1..n after entry 0: each group number above 0 that some cell
// carries, in the order first met.
std::vector<int32_t>& cellGroupNumbers();

} // namespace tr10::state
