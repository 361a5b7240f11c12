// Editing's side of opening the print preview: clearing the block and
// drawing-object selections.
#pragma once

namespace editing {

// Registers editing's implementation of output::PrintSelectionClearing.
void RegisterPrintSelectionClearing();

} // namespace editing
