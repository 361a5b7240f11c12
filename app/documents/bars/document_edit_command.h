// The edit commands of the shown document by code, as the document toolbar
// and the Edit menu offer them.
#pragma once

#include <cstdint>

namespace documents {

// 0 cut, 1 copy, 2 paste, 11 undo, 12 redo (each as a press of its toolbar
// button), 13 delete the selection, 14 select the whole text; any other code
// does nothing.
void DocumentEditCommand(int32_t code);

} // namespace documents
