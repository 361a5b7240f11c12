// The crossover settings in the engine state: the mark box of each pane and
// the mark styles.
#pragma once

#include "tr10/stored_records.h"

namespace tr10::state {

XoverStructureShort& crossover();

} // namespace tr10::state
