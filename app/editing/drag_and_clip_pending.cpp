// The pending drag scroll and toolbar placement: each notes its call.

#include "app/editing/drag_and_clip_pending.h"

#include "app/base/pending_calls.h"

namespace editing {

void AutoScrollPane(int32_t pane) { shell::NotePendingCall("AutoScrollPane", pane); }
void SetToolBarPosition(int32_t position) { shell::NotePendingCall("SetToolBarPosition", position); }

} // namespace editing
