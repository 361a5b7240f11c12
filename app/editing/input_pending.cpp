// The pending operations behind the poll and the press dispatch: each notes
// its call; the press handlers wait for the release.

#include "app/editing/input_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/editing/editing_mode.h"


namespace editing {

using shell::NotePendingCall;
using shell::PendingAnswer;

namespace {

// A point as the notes show it: "(x y)".
QString pointText(QPoint point) { return QStringLiteral("(%1 %2)").arg(point.x()).arg(point.y()); }
QString pointText(PanePoint point) { return pointText(QPoint(point.x, point.y)); }

} // namespace


int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap) {
    NotePendingCall("DragDrawingObjects", pane, object, pointText(point), snap);
    WaitForRelease();
    return PendingAnswer("DragDrawingObjects", 0);
}

void DrawingLayerMouseDown(int32_t pane, int32_t hitCode, QPoint& point, int32_t button, int32_t handle) {
    NotePendingCall("DrawingLayerMouseDown", pane, hitCode, pointText(point), button, handle);
    if (button != 0) WaitForRelease();
}
void SetDrawingToolButtons(int32_t buttonIndex) { NotePendingCall("SetDrawingToolButtons", buttonIndex); }
void SetCrosshairCursor() { NotePendingCall("SetCrosshairCursor"); }
void BeginTextBoxEdit(int32_t pane, int32_t objectSet, int32_t object, int32_t horizontalScroll,
                      int32_t verticalScroll, float zoom) {
    NotePendingCall("BeginTextBoxEdit", pane, objectSet, object, horizontalScroll, verticalScroll, zoom);
}

void SelectNextDrawingObject(int32_t backwards, int32_t visibleOnly, int32_t textBoxesOnly) {
    NotePendingCall("SelectNextDrawingObject", backwards, visibleOnly, textBoxesOnly);
}
void NudgeDrawingObjects(int32_t direction) { NotePendingCall("NudgeDrawingObjects", direction); }
void RefreshDrawingToolOptions(int32_t show) { NotePendingCall("RefreshDrawingToolOptions", show); }
int32_t SelectObjectsInRubberBand(int32_t pane, PanePoint first, PanePoint second, int32_t skipLocked) {
    NotePendingCall("SelectObjectsInRubberBand", pane, pointText(first), pointText(second), skipLocked);
    return PendingAnswer("SelectObjectsInRubberBand", 0);
}

} // namespace editing
