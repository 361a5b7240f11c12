// Pending: scrolling a pane while a drag holds the pointer at its edge, and
// moving the main window's toolbar aside for a diagram clip. Until they are
// built each notes its call (shell::NotePendingCall) and does nothing else.
#pragma once

#include <cstdint>

namespace editing {

// One drag-loop turn's scroll of the pane toward the pointer at its edge.
void AutoScrollPane(int32_t pane);
// The main window's SetToolBarPosition: 0 moves the toolbar out of the way, 1 back.
void SetToolBarPosition(int32_t position);

} // namespace editing
