// Pending: the steps of start-up that act on windows and controls still to
// be built (the magnifier pointer, the in-place text boxes, the command
// bars' handle lists, the layer buttons). Until they are built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

namespace shell {

// Places the first in-place format text box and gives both boxes' windows to the engine.
void PlaceFormatTextBox();
void GiveFormatTextBoxesToEngine();
// Sets up the magnifier pointer over the panes, and starts it at the end of start-up.
void SetUpMagnifierPointer();
void StartMagnifierPointer();

} // namespace shell
