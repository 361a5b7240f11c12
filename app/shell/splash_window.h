// The splash window's life during start-up: loaded for the font probe and
// unloaded after it, then shown while start-up runs, hidden and unloaded.
#pragma once

namespace shell {

// Loads the splash window unless it is loaded, hidden.
void LoadSplash();
// Closes the splash window when it is loaded.
void UnloadSplash();
// Loads the splash window when needed and shows it centred on the screen.
void ShowSplash();
void HideSplash();

} // namespace shell
