// The sound-effect volume window as the rest of the program reaches it: the
// open window refreshed, and the template's volumes set in it.
#pragma once

#include <cstdint>

namespace simulation {

// Refreshes the open volume window's rows from the channel records; nothing
// while the window is not loaded.
void UpdateVolumeControlSettings();

// The volume window over a set-up's channels (0: the current project
// template's), shown modally.
void ShowSoundEffectsVolumeSetup(int32_t setupType);

} // namespace simulation
