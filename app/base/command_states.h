// What the menus, buttons and tabs offer: their enabled, checked and visible
// states follow the power, the permissions, the layers, the selection and the
// shown document. States are worked out when they are needed, not kept.
#pragma once

#include <cstdint>

namespace shell {

// Pending: refreshes the states of the menus, toolbars and view tabs. Mode -1
// reads the power state from the engine, 0..2 assumes that state; reset
// layers -1 also resets the layer buttons. The placeholder changes nothing.
void UpdateCommandStates(int32_t mode, int32_t resetLayers);

// Pending: the split commands and buttons for the split mode. The placeholder
// changes nothing.
void UpdateSplitCommands();

// Pending: the document command buttons for the shown document kind (-1 the
// diagram). The placeholder changes nothing.
void UpdateDocumentCommandButtons(int32_t documentKind);

// Pending: the document's format commands and toolbar for the document kind
// (-1 none editable). The placeholder changes nothing.
void UpdateDocumentFormatCommands(int32_t documentKind);

} // namespace shell
