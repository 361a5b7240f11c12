// A press on the drawing layer: with a drawing tool active it draws one new
// object; on the selected object it starts a move or, on a handle, a resize.
#pragma once

#include <QPoint>
#include <cstdint>

namespace editing {

// Pane 0 or 1; hitCode 0 with a tool active, 9 inside the selected object,
// 1 to 8 on its resize handle; point the press in client pixels; button 1
// the left one; handle the handle number. Anything but a left press on a
// shown drawing layer does nothing (a press is waited out).
void DrawingLayerMouseDown(int32_t pane, int32_t hitCode, QPoint& point, int32_t button, int32_t handle);

// Opens the pane's in-place box over a text box of set 0 (the diagram) or 1
// (the multi-cell symbols), in its font at the zoom, with its text.
void BeginTextBoxEdit(int32_t pane, int32_t objectSet, int32_t object, int32_t horizontalScroll,
                      int32_t verticalScroll, float zoom);

} // namespace editing
