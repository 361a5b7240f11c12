// The resize handles of a drawing object by its kind and box.

#include "engine/geometry/resize_handles.h"

#include "tr10/constants.h"

namespace tr10::geometry {
namespace {

// The values index rects and enabled and are returned as the hit result, so they start at 1 and
// leave 0 for no hit.
enum Handle : int32_t { kTopLeft = 1, kTopRight, kBottomRight, kBottomLeft, kTop, kRight, kBottom, kLeft };

void enable(ResizeHandles& handles, int32_t handle, int32_t x, int32_t y) {
    handles.rects[handle] = {x - 3, y - 3, x + 4, y + 4};
    handles.enabled[handle] = 1;
}

// Relies on the proportional kinds being numbered without a gap between these two constants.
bool isProportional(int32_t kind) { return kind >= kObjectSquareBox && kind <= kObjectFilledRoundedSquareBox; }

} // namespace

// Adds handles from the simplest kind upward; each early return leaves the remaining ones at the
// zeros set here, thus disabled.
ResizeHandles resizeHandles(const HandleRequest& r) {
    ResizeHandles handles{};
    enable(handles, kTopLeft, r.x1, r.y1);
    if (r.kind == kObjectPoint) return handles;
    enable(handles, kBottomRight, r.x2, r.y2);
    if (r.kind == kObjectLine) return handles;
    enable(handles, kTopRight, r.x2, r.y1);
    enable(handles, kBottomLeft, r.x1, r.y2);
    if (isProportional(r.kind)) return handles;
    // For x1 = 20 and x2 = 81 the half is 30, which puts the middle handles at x = 50.
    const int32_t halfWidth = (r.x2 - r.x1) / 2, halfHeight = (r.y2 - r.y1) / 2;
    const bool fixed = r.locked || r.container;
    // The top and bottom handles sit midway along the width, so the width decides about them, and
    // the height about the left and right ones.
    if (halfWidth >= r.minHalfWidth && !fixed) {
        enable(handles, kTop, r.x1 + halfWidth, r.y1);
        enable(handles, kBottom, r.x1 + halfWidth, r.y2);
    }
    if (halfHeight >= r.minHalfHeight && !fixed) {
        enable(handles, kRight, r.x2, r.y1 + halfHeight);
        enable(handles, kLeft, r.x1, r.y1 + halfHeight);
    }
    return handles;
}

int32_t resizeHandleHotSpot(const ResizeHandles& handles, const HotSpotQuery& q) {
    constexpr int32_t kInside = 9;
    if (q.off) return 0;
    const int32_t x = q.px + q.scrollX, y = q.py + q.scrollY;
    const auto holds = [x, y](const PaneRect& r, int32_t outer) {
        return x >= r.left && y >= r.top && x < r.right + outer && y < r.bottom + outer;
    };
    if (q.status == kObjectSelectedWithHandles) {
        if (q.kind == kObjectPoint) return holds(handles.rects[kTopLeft], 1) ? kInside : 0;
        // Corners have the lower numbers and so win over side handles they overlap.
        for (int32_t handle = kTopLeft; handle <= kLeft; ++handle) {
            if (handles.enabled[handle] != 0 && holds(handles.rects[handle], 0)) return handle;
        }
    } else if (q.status != kObjectGroupContainer) {
        return 0;
    }
    // Handle n's box is (x - 3, y - 3, x + 4, y + 4) around its point.
    const PaneRect& first = handles.rects[kTopLeft];
    const PaneRect& third = handles.rects[kBottomRight];
    // Adding 3 undoes the offset from enable and gives back the object's two defining points.
    const PaneRect box{first.left + 3, first.top + 3, third.left + 3, third.top + 3};
    return holds(box, 1) ? kInside : 0;
}

} // namespace tr10::geometry
