// The pane's back buffer and window.

#include "engine/render/pane_buffer.h"

#include "engine/geometry/display_geometry.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/region.h"

namespace tr10::render {
namespace {

// Null for a pane that is not a diagram pane; the callers below test for it before they read a
// size or device context.
const PictureBoxInfo* pictureBox(int32_t pane) {
    return geometry::isDiagramPane(pane) ? state::recordAt(state::panes().pictureBoxes, pane) : nullptr;
}

} // namespace

Handle backBufferContext(int32_t pane) {
    const BitmapObject* buffer = state::recordAt(state::panes().backBuffers, pane);
    return buffer ? buffer->memoryDc : 0;
}

void clipBackBufferToPane(int32_t pane) {
    const PictureBoxInfo* box = pictureBox(pane);
    if (!box) return;
    // The clip takes the pane's size at the time of the call, so it has to be set again after the
    // pane is resized.
    platform::gdi::selectClipBox(backBufferContext(pane), {0, 0, box->scaleWidth, box->scaleHeight});
}

void copyBackBufferToWindow(int32_t pane) {
    const PictureBoxInfo* box = pictureBox(pane);
    if (!box) return;
    platform::gdi::bitBlt(box->deviceContext, 0, 0, box->scaleWidth, box->scaleHeight, backBufferContext(pane), 0,
                          0, platform::gdi::SRCCOPY);
}

void copyBackBufferAreaToWindow(int32_t pane, const PaneRect& area) {
    const PictureBoxInfo* box = pictureBox(pane);
    if (!box) return;
    // The right and bottom edges belong to the area, hence the added 1: from 10 to 19 are 10
    // pixels.
    platform::gdi::bitBlt(box->deviceContext, area.left, area.top, area.right - area.left + 1,
                          area.bottom - area.top + 1, backBufferContext(pane), area.left, area.top,
                          platform::gdi::SRCCOPY);
}

std::span<const int32_t> shownPanes() {
    static constexpr int32_t kPanes[] = {0, 1};
    // The array is static, so the span stays valid after the return. Its length is fixed by the
    // split setting at the call and does not follow later changes.
    return {kPanes, state::settings().splitType != 0 ? 2u : 1u};
}

void copyShownPanesToWindows() {
    for (const int32_t pane : shownPanes()) copyBackBufferToWindow(pane);
}

PaneRect paneArea(int32_t pane) {
    const PictureBoxInfo* box = pictureBox(pane);
    // Right and bottom hold the size itself, one past the last pixel. Passed to
    // copyBackBufferAreaToWindow, which counts both edges in, a pane 800 wide would be copied as
    // 801 columns.
    return box ? PaneRect{0, 0, box->scaleWidth, box->scaleHeight} : PaneRect{0, 0, 0, 0};
}

} // namespace tr10::render
