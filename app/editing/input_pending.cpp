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

void ShowMultiCellSymbolMenu(int32_t symbol) { NotePendingCall("ShowMultiCellSymbolMenu", symbol); }
void EndDiagramClipMode() { NotePendingCall("EndDiagramClipMode"); }

int32_t HitTestHighlightArea(int32_t pane, const HighlightArea&, QPoint point, int32_t horizontalScroll,
                             int32_t verticalScroll) {
    NotePendingCall("HitTestHighlightArea", pane, pointText(point), horizontalScroll, verticalScroll);
    return PendingAnswer("HitTestHighlightArea", 0);
}
void PressOnHighlightedBlock(int32_t pane, QPoint point, int32_t button, int32_t hit) {
    NotePendingCall("PressOnHighlightedBlock", pane, pointText(point), button, hit);
    WaitForRelease();
}
void SelectMultiCellSymbol(int32_t symbol) { NotePendingCall("SelectMultiCellSymbol", symbol); }
int32_t ValidateAreaSelection(int32_t pane, PanePoint first, PanePoint second, int32_t withDescriptions) {
    NotePendingCall("ValidateAreaSelection", pane, pointText(first), pointText(second), withDescriptions);
    return PendingAnswer("ValidateAreaSelection", 0);
}

int32_t DragSymbol(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t& newRung, int32_t& newSide,
                   int32_t& newColumn) {
    NotePendingCall("DragSymbol", pane, rung, side, column);
    WaitForRelease();
    newRung = rung;
    newSide = side;
    newColumn = column;
    return PendingAnswer("DragSymbol", 0);
}
void DragHighlightedCells(int32_t pane, QPoint point) {
    NotePendingCall("DragHighlightedCells", pane, pointText(point));
    WaitForRelease();
}
void MovePowerPoint(int32_t pane, int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("MovePowerPoint", pane, rung, side, column);
    WaitForRelease();
}
void MoveTransformer(int32_t pane, int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("MoveTransformer", pane, rung, side, column);
    WaitForRelease();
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
void TrackRubberBand(int32_t pane, int32_t snap, QPoint start, int32_t autoScroll, int32_t minX, int32_t minY,
                     int32_t maxX, int32_t maxY, PanePoint& first, PanePoint& second) {
    NotePendingCall("TrackRubberBand", pane, snap, pointText(start), autoScroll, minX, minY, maxX, maxY);
    WaitForRelease();
    first = PanePoint{start.x(), start.y()};
    second = first;
}
void BeginTextBoxEdit(int32_t pane, int32_t objectSet, int32_t object, int32_t horizontalScroll,
                      int32_t verticalScroll, float zoom) {
    NotePendingCall("BeginTextBoxEdit", pane, objectSet, object, horizontalScroll, verticalScroll, zoom);
}

void SelectNextDrawingObject(int32_t backwards, int32_t visibleOnly, int32_t textBoxesOnly) {
    NotePendingCall("SelectNextDrawingObject", backwards, visibleOnly, textBoxesOnly);
}
void NudgeDrawingObjects(int32_t direction) { NotePendingCall("NudgeDrawingObjects", direction); }
void FitHighlightAreaToObject(int32_t pane, HighlightArea&, int32_t object) {
    NotePendingCall("FitHighlightAreaToObject", pane, object);
}
void RefreshDrawingToolOptions(int32_t show) { NotePendingCall("RefreshDrawingToolOptions", show); }
int32_t SelectObjectsInRubberBand(int32_t pane, PanePoint first, PanePoint second, int32_t skipLocked) {
    NotePendingCall("SelectObjectsInRubberBand", pane, pointText(first), pointText(second), skipLocked);
    return PendingAnswer("SelectObjectsInRubberBand", 0);
}

} // namespace editing
