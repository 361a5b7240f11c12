// The records of the standard sound-effect library: which sounds each record
// holds and how each is synthesised.
#pragma once

#include "outside/sound/sel_file.h"

#include <vector>

namespace sound_library {

// Records 1 to 21 in order: main-breaker sounds carry the class list "-1",
// background sounds "-2", the others the symbol class types they suit.
std::vector<tr10se::LibraryRecord> standardLibrary();

} // namespace sound_library
