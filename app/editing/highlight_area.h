// The block of cells the user has selected, drawn over the panes and handed
// to the engine by every redraw.
#pragma once

#include "tr10.h"

namespace editing {

inline HighlightArea CurrentHighlightArea{};

} // namespace editing
