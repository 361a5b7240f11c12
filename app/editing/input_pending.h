// Pending: the drawing-layer drags that the design-mode poll and the press
// dispatch hand a press on to. Until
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


// The resize that follows a press on a handle: 1 when the object changed.
int32_t DragResizeHandle(int32_t pane, int32_t object, int32_t handle, int32_t snap, float zoom);

} // namespace editing
