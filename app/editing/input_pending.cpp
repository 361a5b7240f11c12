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

} // namespace


int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap) {
    NotePendingCall("DragDrawingObjects", pane, object, pointText(point), snap);
    WaitForRelease();
    return PendingAnswer("DragDrawingObjects", 0);
}

int32_t DragResizeHandle(int32_t pane, int32_t object, int32_t handle, int32_t snap, float zoom) {
    NotePendingCall("DragResizeHandle", pane, object, handle, snap, zoom);
    WaitForRelease();
    return PendingAnswer("DragResizeHandle", 0);
}

} // namespace editing
