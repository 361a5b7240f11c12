// The windows of printing as the lower layers open them, registered once at
// start-up: the diagram print preview's loader, the wire-number generator and
// the wire-label page window.
#pragma once

namespace output {

void RegisterOutputWindows();

} // namespace output
