// Pending: the hover, selection, grid and drawing-layer operations that the
// design-mode poll and the press dispatch hand a press or a key on to. Until
// they are built each notes its call (shell::NotePendingCall) and changes
// nothing; a press handler waits for the release, as the real one does after
// its drag; a routine with a result gives the answer a test set for its name
// (shell::SetPendingAnswer), else the one that says nothing happened.
#pragma once

#include "app/base/cell_records.h"
#include "tr10.h"

#include <QPoint>
#include <cstdint>

namespace editing {

// Symbol commands and the clip mode.
void ShowMultiCellSymbolMenu(int32_t symbol);
void EndDiagramClipMode();

// The highlighted block: where a point lies on it (2 outline, 1 area, 0
// neither), a press on it, selecting a multi-cell symbol's block, and
// checking a band's cells (1 after a refusal).
int32_t HitTestHighlightArea(int32_t pane, const HighlightArea& area, QPoint point, int32_t horizontalScroll,
                             int32_t verticalScroll);
void PressOnHighlightedBlock(int32_t pane, QPoint point, int32_t button, int32_t hit);
void SelectMultiCellSymbol(int32_t symbol);
int32_t ValidateAreaSelection(int32_t pane, PanePoint first, PanePoint second, int32_t withDescriptions);

// Drags that follow a press: 1 when something moved.
int32_t DragSymbol(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t& newRung, int32_t& newSide,
                   int32_t& newColumn);
void DragHighlightedCells(int32_t pane, QPoint point);
void MovePowerPoint(int32_t pane, int32_t rung, int32_t side, int32_t column);
void MoveTransformer(int32_t pane, int32_t rung, int32_t side, int32_t column);
int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap);

// The drawing layer. DrawingLayerMouseDown waits only for a press; the
// pending rubber band gives the start point as both corners.
void DrawingLayerMouseDown(int32_t pane, int32_t hitCode, QPoint& point, int32_t button, int32_t handle);
void SetDrawingToolButtons(int32_t buttonIndex);
void SetCrosshairCursor();
void TrackRubberBand(int32_t pane, int32_t snap, QPoint start, int32_t autoScroll, int32_t minX, int32_t minY,
                     int32_t maxX, int32_t maxY, PanePoint& first, PanePoint& second);
void BeginTextBoxEdit(int32_t pane, int32_t objectSet, int32_t object, int32_t horizontalScroll,
                      int32_t verticalScroll, float zoom);

// Drawing-object selection.
void SelectNextDrawingObject(int32_t backwards, int32_t visibleOnly, int32_t textBoxesOnly);
void NudgeDrawingObjects(int32_t direction);
void FitHighlightAreaToObject(int32_t pane, HighlightArea& area, int32_t object);
void RefreshDrawingToolOptions(int32_t show);
int32_t SelectObjectsInRubberBand(int32_t pane, PanePoint first, PanePoint second, int32_t skipLocked);

} // namespace editing
