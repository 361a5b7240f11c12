// The wire-label sheet in the engine state: the label page and its font, and
// how many labels each wire number needs.
#pragma once

#include "tr10/records.h"

#include <vector>

namespace tr10::state {

struct LabelSheet {
    LabelDocument document{};
    LabelDocumentFontInfo font{};
};

using LabelCounts = std::vector<WireNumberLabelCount>;

LabelSheet& labelSheet();
LabelCounts& wireNumberLabelCounts();

} // namespace tr10::state
