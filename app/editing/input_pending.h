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


// Drags that follow a press: 1 when something moved.
int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap);

// The drawing layer. DrawingLayerMouseDown waits only for a press.
void DrawingLayerMouseDown(int32_t pane, int32_t hitCode, QPoint& point, int32_t button, int32_t handle);
void SetDrawingToolButtons(int32_t buttonIndex);
void SetCrosshairCursor();
void BeginTextBoxEdit(int32_t pane, int32_t objectSet, int32_t object, int32_t horizontalScroll,
                      int32_t verticalScroll, float zoom);

// Drawing-object selection.
void SelectNextDrawingObject(int32_t backwards, int32_t visibleOnly, int32_t textBoxesOnly);
void NudgeDrawingObjects(int32_t direction);
void RefreshDrawingToolOptions(int32_t show);
int32_t SelectObjectsInRubberBand(int32_t pane, PanePoint first, PanePoint second, int32_t skipLocked);

} // namespace editing
