// Pending: the steps of start-up that act on windows and controls still to
// be built (the splash window, the tool tip window, the magnifier pointer,
// the in-place text boxes, the command bars' handle lists, the layer
// buttons). Until they are built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

namespace shell {

// The splash window: loaded for the font probe and unloaded after it, then
// shown while start-up runs and hidden and unloaded at its end.
void LoadSplash();
void UnloadSplash();
void ShowSplash();
void HideSplash();

// Loads the tool tip window, hidden.
void LoadToolTipWindow();
// Makes the main window the owner of the tool tip, symbol library and
// drawing-tool options windows.
void SetToolWindowOwners();
// Gives the wire-style list a drop-down 500 pixels high.
void SizeWireStyleDropDown();
// Places the first in-place format text box and gives both boxes' windows to the engine.
void PlaceFormatTextBox();
void GiveFormatTextBoxesToEngine();
// Sets up the magnifier pointer over the panes, and starts it at the end of start-up.
void SetUpMagnifierPointer();
void StartMagnifierPointer();
// The first simulation action-link border: its speed, animation off, hidden.
void SetUpActionLinkBorder();
// Brings the layer buttons into line with the layers the opened diagram shows.
void SyncLayerButtons();

} // namespace shell
