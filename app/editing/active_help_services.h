// Editing's side of the help pane: the block selection's hit test and the
// drawing tools' kinds.
#pragma once

namespace editing {

// Registers editing's implementation of documents::ActiveHelpServices.
void RegisterActiveHelpServices();

} // namespace editing
