// The screen cursor of the power switch's sequences: one value at a time,
// the hourglass while they work and the default arrow otherwise, so that no
// override cursor is left behind whichever way a sequence ends.
#pragma once

namespace simulation {

// The hourglass over every window of the program.
void ShowBusyScreenCursor();
// The default arrow again: the override cursor goes.
void ShowDefaultScreenCursor();

} // namespace simulation
