// The rubber band as an editing mode: drawn inverted into the pane's back
// buffer, so drawing it again erases it, and copied to the screen each pass.

#include "app/editing/rubber_band.h"

#include "app/base/design_input.h"
#include "app/base/global_tables.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/editing_mode.h"
#include "app/editing/move_step.h"
#include "outside/convert/tr10convert.h"
#include "platform/gdi/device_context.h"

#include <QWidget>
#include <algorithm>

namespace editing {
namespace rubber_band {

using shell::Program;

constexpr int32_t kSelectionBand = 0;

struct Limits {
    int32_t minX, minY, maxX, maxY;
};

// How a drawing tool's band snaps its corners: to whole steps counted from
// the pane's origin plus an offset, in client pixels of the scrolled pane.
class CornerSnap {
public:
    CornerSnap(int32_t pane, bool snap) : m_pane(pane) {
        const bool ctrl = shell::ControlKeyDown();
        m_active = Program().designInput.DrawingToolKind > 0 && (snap || ctrl);
        if (!m_active) return;
        const bool cellPitch = ctrl || !snap;
        m_step = GetMoveStepSize(pane, cellPitch, true);
        m_xOffset = cellPitch ? GETVERTICALCELLLEFTWIDTH(pane) : 0;
        m_limit = {GETDISPLAYTOTALSIZEX(pane) - GETDISPLAYOVERLAPSIZE(pane),
                   GETDISPLAYTOTALSIZEY(pane) - GETDISPLAYOVERLAPSIZE(pane)};
    }

    // The point snapped at the pane's scroll values.
    PanePoint snapped(PanePoint point) const {
        if (!m_active) return point;
        const QPoint scroll = Program().windows.InputWindow->PaneScroll(m_pane);
        return {snapAxis(point.x, scroll.x(), m_step.x(), m_limit.x(), m_xOffset),
                snapAxis(point.y, scroll.y(), m_step.y(), m_limit.y(), 0)};
    }

private:
    // The client value on the grid nearest to it in diagram pixels: the scroll's
    // remainder is added before rounding and taken off after, so the grid lies
    // where the diagram's origin puts it however far the pane is scrolled.
    int32_t snapAxis(int32_t value, int32_t scroll, int32_t step, int32_t limit, int32_t offset) const {
        const int32_t remainder = scroll % std::max(step, 1);
        return CALCSNAPGRIDVALUE(m_pane, 0, limit, step, value + remainder, offset) - remainder;
    }

    int32_t m_pane;
    bool m_active = false;
    QPoint m_step{1, 1};
    int32_t m_xOffset = 0;
    QPoint m_limit;
};

class Band final : public EditingMode {
public:
    Band(int32_t pane, bool snap, QPoint start, bool autoScroll, Limits limits)
        : m_pane(pane), m_snap(pane, snap), m_start(m_snap.snapped({start.x(), start.y()})), m_corner(m_start),
          m_autoScroll(autoScroll), m_limits(limits), m_kind(Program().designInput.DrawingToolKind) {
        const shell::DrawingLineStyle& style = Program().tables.DrawingLineStyles[static_cast<size_t>(
            std::clamp(Program().designInput.DrawingTool.LineStyleIndex, 0, 4))];
        m_penStyle = m_kind > 0 ? style.penStyle : 0;
        m_penWidth = m_kind > 0 ? style.penWidth : 0;
    }

    void Start() override {
        const QWidget* picture = Program().windows.InputWindow->DiagramPicture(m_pane);
        m_client = {0, 0, picture->width(), picture->height()};
        m_deviceContext = Program().PaneBuffers[static_cast<size_t>(m_pane)].memoryDc;
    }

    void Pass() override {
        if (m_abandoned) return;
        const QPoint cursor = CursorInPane(m_pane);
        PanePoint point{std::clamp(cursor.x(), m_limits.minX, m_limits.maxX),
                        std::clamp(cursor.y(), m_limits.minY, m_limits.maxY)};
        const QPoint step = m_autoScroll ? AutoScrollStep(m_pane, point) : QPoint();
        point = m_snap.snapped(point);
        if (keepsProportions()) MAKEXYSPROPORTIONAL(&m_start, &point);
        if (!step.isNull()) {
            // A press on the pane's edge scrolls at once: no band, nothing selected.
            if (!m_drawn) {
                m_abandoned = true;
                return;
            }
            erase();
            ScrollPaneBy(m_pane, step);
            m_start.x -= step.x();
            m_start.y -= step.y();
        } else if (m_drawn && point.x == m_corner.x && point.y == m_corner.y) {
            return;
        } else {
            erase();
        }
        m_corner = point;
        draw();
    }

    void Finish() override {
        SETSNAPGRIDVISIBLE(0);
        erase();
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_COPYPEN);
        INVALIDATEDISPLAYRECT(m_pane, &m_client, 0);
    }

    // The corners in pane diagram pixels; the start point as both after an abandoned band.
    void corners(PanePoint& first, PanePoint& second) const {
        const QPoint scroll = Program().windows.InputWindow->PaneScroll(m_pane);
        first = {m_start.x + scroll.x(), m_start.y + scroll.y()};
        second = m_abandoned ? first : PanePoint{m_corner.x + scroll.x(), m_corner.y + scroll.y()};
    }

private:
    bool keepsProportions() const {
        if (m_kind <= 0) return false;
        if (ISDRAWINGOBJECTAPROPORTIONALTYPE(m_kind) != 0) return true;
        return shell::ShiftKeyDown() && !shell::ControlKeyDown() && m_kind != tr10::kObjectLine;
    }

    // The tool's outline keeps its moving corner within reach of the start,
    // in place, so the corner drawn is the one kept.
    void draw() {
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_NOT);
        DRAWRUBBERBAND(m_deviceContext, m_kind > 0 ? m_kind : kSelectionBand, m_penStyle, m_penWidth, &m_start,
                       &m_corner, GETSCREENZOOMVALUE(m_pane));
        // Back to copy, so that a scroll of the buffer redraws it as usual.
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_COPYPEN);
        INVALIDATEDISPLAYRECT(m_pane, &m_client, 0);
        m_drawn = !m_drawn;
    }
    void erase() {
        if (m_drawn) draw();
    }

    int32_t m_pane;
    CornerSnap m_snap;
    PanePoint m_start;
    PanePoint m_corner;
    bool m_autoScroll;
    Limits m_limits;
    int32_t m_kind;
    int32_t m_penStyle = 0;
    int32_t m_penWidth = 0;
    PaneRect m_client{};
    int32_t m_deviceContext = 0;
    bool m_drawn = false;
    bool m_abandoned = false;
};

} // namespace rubber_band

void TrackRubberBand(int32_t pane, int32_t snap, QPoint start, int32_t autoScroll, int32_t minX, int32_t minY,
                     int32_t maxX, int32_t maxY, PanePoint& first, PanePoint& second) {
    if ((pane != 0 && pane != 1) || shell::Program().windows.InputWindow == nullptr) return;
    rubber_band::Band band(pane, snap != 0, start, autoScroll != 0, {minX, minY, maxX, maxY});
    RunEditingMode(band);
    band.corners(first, second);
}

} // namespace editing
