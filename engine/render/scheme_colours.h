// The colours of a scheme's entries, and how a stored object colour becomes
// the colour it is drawn in.
#pragma once

#include "engine/state/vocabulary.h"

#include <cstdint>

namespace tr10::render {

// The colour of an entry of scheme row 0 (screen) or 1 (page); 0 for a row
// or an entry that does not exist.
int32_t schemeColour(int32_t row, int32_t entry);

// The entry a stored colour is drawn as: 13 + n for standard colour n, else 12.
int32_t objectColourEntry(int32_t storedColour);

// The colour a stored object colour is drawn in on that scheme row.
int32_t objectColour(int32_t storedColour, int32_t row);

} // namespace tr10::render
