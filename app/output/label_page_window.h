// The wire-label page window as the label template setup and the new-project
// wizard open it, through the output window port.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace output {

// Shows the window modally, preset from the page (lengths in twips; the
// measurement scale 1 shows millimetres). When confirmed it writes the chosen
// template's trimmed name, lengths and orientation into the page, keeping its
// view mode, and returns true; false when cancelled or no port is registered.
bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page);

} // namespace output
