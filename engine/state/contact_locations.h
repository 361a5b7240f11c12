// The contact-location tables in the engine state: the cross-reference
// texts and the boxes they were drawn in.
#pragma once

#include "tr10/records.h"

#include <string>
#include <vector>

namespace tr10::state {

std::vector<std::string>& contactLocationTexts();
std::vector<ContactLocationRect>& contactLocationRects();

} // namespace tr10::state
