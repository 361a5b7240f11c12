// Editing's side of the engine changes that printing and export make: each
// runs as one undoable edit step.
#pragma once

namespace editing {

// Registers editing's implementation of output::UndoableEdits.
void RegisterUndoableOutputEdits();

} // namespace editing
