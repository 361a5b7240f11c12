// The passes' side of a panel-button run: it goes on after a held push
// button's release, repeats under the right button and ends with the power.
#pragma once

#include <cstdint>

namespace simulation {

// A pass's turn for the run, given the button the pass read (after the held
// press had its turn): a run waiting on a released press goes on; a panel
// button's run whose actions are done runs again when the right button is
// down and ends on the first pass with no button down.
void FollowPanelButtonRun(int32_t button);
// Ends the run where it stands, clearing the busy flags of a panel button's run.
void EndPanelButtonRun();

} // namespace simulation
