// The pending diagram-editing services: each notes its call.

#include "app/editing/editing_pending.h"

#include "app/base/pending_calls.h"

namespace editing {

using shell::NotePendingCall;

void RebuildSnapGridBitmaps() { NotePendingCall("RebuildSnapGridBitmaps"); }
void SetInitialDrawingToolSettings() { NotePendingCall("SetInitialDrawingToolSettings"); }
void LoadDrawingOptionsWindow() { NotePendingCall("LoadDrawingOptionsWindow"); }
void PlaceDrawingOptionsWindow() { NotePendingCall("PlaceDrawingOptionsWindow"); }
void InitializeDrawingOptionsWindow() { NotePendingCall("InitializeDrawingOptionsWindow"); }
void HideSymbolMenuIcon() { NotePendingCall("HideSymbolMenuIcon"); }
void CommitTextEdits() { NotePendingCall("CommitTextEdits"); }
bool TextEditHasFocus() { return false; }
void ShowHoverInfo(int pane) { NotePendingCall("ShowHoverInfo", pane); }
void SyncHighlightWithSelectedObject() { NotePendingCall("SyncHighlightWithSelectedObject"); }
void TrackDiagramMouse() { NotePendingCall("TrackDiagramMouse"); }
void SizeHighlightAreaTable() { NotePendingCall("SizeHighlightAreaTable"); }
void SelectDrawingToolButton(int tool) { NotePendingCall("SelectDrawingToolButton", tool); }
void SuspendToolWindows(int mode) { NotePendingCall("SuspendToolWindows", mode); }
void ShowDrawingToolOptions(int show, int objectKind, int objectIndex) {
    NotePendingCall("ShowDrawingToolOptions", show, objectKind, objectIndex);
}

} // namespace editing
