// Editing's side of the library browser's fill-cell mode: placing the current
// library symbol in the cell the browser was opened for.
#pragma once

namespace editing {

// Registers editing's implementation of symbols::LibraryCellFilling.
void RegisterLibraryCellFilling();

} // namespace editing
