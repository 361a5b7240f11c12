// The pictures in the engine state: the legend's bitmap slots and the
// picture the program fills for its symbol previews.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <vector>

namespace tr10::state {

// Slots 1..9 used.
std::vector<BitmapObject>& legendBitmaps();
// Commands 0..n that the program fills for its symbol previews and draws in
// place through its address.
std::vector<SymbolDrawShort>& libraryPicture();

} // namespace tr10::state
