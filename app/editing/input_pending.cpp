// The pending operations behind the poll and the press dispatch: each notes
// its call; the press handlers wait for the release.

#include "app/editing/input_pending.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/editing/editing_mode.h"


namespace editing {

using shell::NotePendingCall;
using shell::PendingAnswer;


int32_t DragResizeHandle(int32_t pane, int32_t object, int32_t handle, int32_t snap, float zoom) {
    NotePendingCall("DragResizeHandle", pane, object, handle, snap, zoom);
    WaitForRelease();
    return PendingAnswer("DragResizeHandle", 0);
}

} // namespace editing
