// The start-up steps that set up the main window's in-place text boxes and its
// magnifier.
#pragma once

namespace shell {

// Places the first format-text window at 6000 by 6000 twips.
void PlaceFormatTextBox();
// Hands the engine both format-text windows.
void GiveFormatTextBoxesToEngine();
// Sets up the magnifier over the panes, and starts it at the end of start-up.
void SetUpMagnifierPointer();
void StartMagnifierPointer();

} // namespace shell
