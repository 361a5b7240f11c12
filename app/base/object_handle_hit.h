// What a point of a diagram pane hits on the drawing object that shows
// handles: one of its resize handles, its inside, or nothing.
#pragma once

#include <QPoint>
#include <cstdint>

namespace shell {

struct ObjectHandleHit {
    // 0 nothing, 1 to 8 a handle, 9 the inside (GETRESIZEHANDLEHOTSPOT).
    int32_t hit = 0;
    // The object's drawing-object kind.
    int32_t kind = 0;
};

// Places the drawing-layer object for the pane from its grid reference and
// tests the point (client pixels, with the pane's scroll values) on its
// handles, which side handles get while the object is at least 8 pixels
// from its middle to an edge; a locked selection answers nothing.
ObjectHandleHit HitOnObjectHandles(int32_t pane, int32_t object, QPoint point, QPoint scroll);

} // namespace shell
