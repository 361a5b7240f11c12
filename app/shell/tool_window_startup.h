// The start-up steps that set up the main window's in-place text boxes, its
// magnifier and the loaders of the tool windows other subsystems own.
#pragma once

namespace shell {

// Places the first format-text window at 6000 by 6000 twips.
void PlaceFormatTextBox();
// Hands the engine both format-text windows.
void GiveFormatTextBoxesToEngine();
// Sets up the magnifier over the panes, and starts it at the end of start-up.
void SetUpMagnifierPointer();
void StartMagnifierPointer();
// Lets the main window load the panel buttons, volume and insertion windows.
void InstallToolWindowLoaders();

} // namespace shell
