// The help index in the engine state: the topics of the active help file.
#pragma once

#include "tr10/records.h"

#include <vector>

namespace tr10::state {

std::vector<ActiveHelpIndexEntry>& helpIndex();

} // namespace tr10::state
