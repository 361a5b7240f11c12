// The outline, corner snapping and proportions shared by the drags.

#include "app/editing/drag_outline.h"

#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/move_step.h"
#include "outside/convert/tr10convert.h"
#include "platform/gdi/device_context.h"

#include <QWidget>
#include <algorithm>

namespace editing {

using shell::Program;

InvertedOutline::InvertedOutline(int32_t pane, std::function<void(int32_t)> paint)
    : m_pane(pane), m_paint(std::move(paint)) {}

void InvertedOutline::Toggle() {
    const int32_t deviceContext = Program().PaneBuffers[static_cast<size_t>(m_pane)].memoryDc;
    const auto handle = static_cast<platform::Handle>(deviceContext);
    platform::gdi::setROP2(handle, platform::gdi::R2_NOT);
    m_paint(deviceContext);
    // Back to copy, so that a scroll of the buffer redraws it as usual.
    platform::gdi::setROP2(handle, platform::gdi::R2_COPYPEN);
    const QWidget* picture = Program().windows.InputWindow->DiagramPicture(m_pane);
    PaneRect client{0, 0, picture->width(), picture->height()};
    INVALIDATEDISPLAYRECT(m_pane, &client, 0);
    m_shown = !m_shown;
}

void InvertedOutline::Erase() {
    if (m_shown) Toggle();
}

CornerSnap::CornerSnap(int32_t pane, bool snap, bool active) : m_pane(pane) {
    const bool ctrl = shell::ControlKeyDown();
    m_active = active && (snap || ctrl);
    if (!m_active) return;
    const bool cellPitch = ctrl || !snap;
    m_step = GetMoveStepSize(pane, cellPitch, true);
    m_xOffset = cellPitch ? GETVERTICALCELLLEFTWIDTH(pane) : 0;
    m_limit = {GETDISPLAYTOTALSIZEX(pane) - GETDISPLAYOVERLAPSIZE(pane),
               GETDISPLAYTOTALSIZEY(pane) - GETDISPLAYOVERLAPSIZE(pane)};
}

PanePoint CornerSnap::snapped(PanePoint point) const {
    if (!m_active) return point;
    const QPoint scroll = Program().windows.InputWindow->PaneScroll(m_pane);
    return {snapAxis(point.x, scroll.x(), m_step.x(), m_limit.x(), m_xOffset),
            snapAxis(point.y, scroll.y(), m_step.y(), m_limit.y(), 0)};
}

// The client value on the grid nearest to it in diagram pixels: the scroll's
// remainder is added before rounding and taken off after, so the grid lies
// where the diagram's origin puts it however far the pane is scrolled.
int32_t CornerSnap::snapAxis(int32_t value, int32_t scroll, int32_t step, int32_t limit, int32_t offset) const {
    const int32_t remainder = scroll % std::max(step, 1);
    return CALCSNAPGRIDVALUE(m_pane, 0, limit, step, value + remainder, offset) - remainder;
}

bool KeepsProportions(int32_t kind) {
    if (kind <= 0) return false;
    if (ISDRAWINGOBJECTAPROPORTIONALTYPE(kind) != 0) return true;
    return shell::ShiftKeyDown() && !shell::ControlKeyDown() && kind != tr10::kObjectLine;
}

void ScrollPaneForDrag(int32_t pane, QPoint step) {
    ScrollPaneBy(pane, {0, step.y()});
    ScrollPaneBy(pane, {step.x(), 0});
}

} // namespace editing
