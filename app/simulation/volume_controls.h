// The sound-effect volume window as the rest of the program reaches it: the
// open window refreshed, and the template's volumes set in it (declared with
// the other sound set-ups, app/simulation/sound_pending.h).
#pragma once

namespace simulation {

// Refreshes the open volume window's rows from the channel records; nothing
// while the window is not loaded.
void UpdateVolumeControlSettings();

} // namespace simulation
