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

constexpr int32_t kOverCell = 11;

// A point as the notes show it: "(x y)".
QString pointText(QPoint point) { return QStringLiteral("(%1 %2)").arg(point.x()).arg(point.y()); }
QString pointText(PanePoint point) { return pointText(QPoint(point.x, point.y)); }

} // namespace

int32_t ShowHoverInfo(int32_t pane, QPoint point, int32_t showEmpty) {
    NotePendingCall("ShowHoverInfo", pane, pointText(point), showEmpty);
    shell::DiagramInputWindow* window = shell::Program().windows.InputWindow;
    if (window == nullptr || pane < 0 || pane > 1) return -1;
    QWidget* picture = window->DiagramPicture(pane);
    const QPoint scroll = window->PaneScroll(pane);
    int32_t rung = 0, side = 0, column = 0, hot = 0;
    PaneRect box{};
    GETHOTAREA(window->WindowHandle(picture), pane, 0, &rung, &side, &column, &hot, &box, scroll.x(), scroll.y());
    return hot != 0 ? kOverCell : -1;
}

int32_t SetHoverCell(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t hotArea) {
    NotePendingCall("SetHoverCell", pane, rung, side, column, hotArea);
    return 0;
}
void ResetHoverOutsideGrid(int32_t pane) { NotePendingCall("ResetHoverOutsideGrid", pane); }
shell::CellInfo GetCellInfo(int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("GetCellInfo", rung, side, column);
    shell::CellInfo info;
    info.classType = PendingAnswer("GetCellInfo", 0);
    return info;
}


void BeginTerminalIdEdit(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t box,
                         int32_t horizontalScroll, int32_t verticalScroll) {
    NotePendingCall("BeginTerminalIdEdit", pane, rung, side, column, box, horizontalScroll, verticalScroll);
}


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
