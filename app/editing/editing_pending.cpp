// The pending diagram-editing services: each notes its call.

#include "app/editing/editing_pending.h"

#include "app/base/pending_calls.h"

namespace editing {

using shell::NotePendingCall;

// Records each call by name, with its arguments, through NotePendingCall and leaves diagram and
// tool state alone.
void RebuildSnapGridBitmaps() { NotePendingCall("RebuildSnapGridBitmaps"); }
void SetInitialDrawingToolSettings() { NotePendingCall("SetInitialDrawingToolSettings"); }
void SelectDrawingToolButton(int tool) { NotePendingCall("SelectDrawingToolButton", tool); }
void ShowDrawingToolOptions(int show, int objectKind, int objectIndex) {
    NotePendingCall("ShowDrawingToolOptions", show, objectKind, objectIndex);
}

void UnselectAndRedraw() { NotePendingCall("UnselectAndRedraw"); }

// This routine owes its caller a value, so after noting the call it asks PendingAnswer by name,
// handing over 0, the number that stands for no tool.
int32_t ToolFromToolButton(int32_t button) {
    NotePendingCall("ToolFromToolButton", button);
    return shell::PendingAnswer("ToolFromToolButton", 0);
}
void SelectDrawingTool(int32_t objectKind) { NotePendingCall("SelectDrawingTool", objectKind); }
void CancelDrawingTool(int32_t redraw) { NotePendingCall("CancelDrawingTool", redraw); }

} // namespace editing
