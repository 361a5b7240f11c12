// The sound-effect volume window as the rest of the program reaches it: loaded
// beside the main window, the open window refreshed, and the template's
// volumes set in it.
#pragma once

#include "app/base/tool_windows.h"

#include <cstdint>

namespace simulation {

// The volume window over the diagram's channels loaded modeless for the
// owner, with its loaded marker; no window while the simulation's windows are
// not registered.
shell::LoadedToolWindow LoadVolumeControlsWindow(QWidget* owner);

// Refreshes the open volume window's rows from the channel records; nothing
// while the window is not loaded.
void UpdateVolumeControlSettings();

// The volume window over a set-up's channels (0: the current project
// template's), shown modally.
void ShowSoundEffectsVolumeSetup(int32_t setupType);

} // namespace simulation
