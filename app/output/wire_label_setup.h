// The page and font the apply dialog works with: the engine's, or the
// defaults where they fail their checks, with the page's label grid.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace output {

struct WireLabelPageSetup {
    LabelDocument page{};
    LabelDocumentFontInfo font{};
    int32_t labelsPerRow = 1;
    int32_t rowsPerPage = 1;
};

// The measurement scale words nothing here: no message is shown.
WireLabelPageSetup ReadWireLabelPageSetup(int32_t measurementScale);

} // namespace output
