// Pending: the steps of start-up that act on windows and controls still to
// be built (the command bars' handle lists, the layer buttons). Until they are built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

namespace shell {

// Gives the wire-style list a drop-down 500 pixels high.
void SizeWireStyleDropDown();
// Brings the layer buttons into line with the layers the opened diagram shows.
void SyncLayerButtons();

} // namespace shell
