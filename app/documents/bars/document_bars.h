// Tying the document bars (both rulers, the button bar and the status bar)
// to the text control of the document on show.
#pragma once

#include <cstdint>

namespace documents {

// Ties the registered bars to the text control of the kind (0..3); any other
// kind unties them. Nothing happens while no document controls are registered.
void ConnectDocumentBars(int32_t documentKind);

} // namespace documents
