// The selection band as an editing mode: drawn inverted into the pane's back
// buffer, so drawing it again erases it, and copied to the screen each pass.

#include "app/editing/rubber_band.h"

#include "app/base/design_input.h"
#include "app/base/program_state.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/editing_mode.h"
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

class SelectionBand final : public EditingMode {
public:
    SelectionBand(int32_t pane, QPoint start, bool autoScroll, Limits limits)
        : m_pane(pane), m_start{start.x(), start.y()}, m_corner(m_start), m_autoScroll(autoScroll),
          m_limits(limits) {}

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
    void draw() {
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_NOT);
        DRAWRUBBERBAND(m_deviceContext, kSelectionBand, 0, 0, &m_start, &m_corner, GETSCREENZOOMVALUE(m_pane));
        // Back to copy, so that a scroll of the buffer redraws it as usual.
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_COPYPEN);
        INVALIDATEDISPLAYRECT(m_pane, &m_client, 0);
        m_drawn = !m_drawn;
    }
    void erase() {
        if (m_drawn) draw();
    }

    int32_t m_pane;
    PanePoint m_start;
    PanePoint m_corner;
    bool m_autoScroll;
    Limits m_limits;
    PaneRect m_client{};
    int32_t m_deviceContext = 0;
    bool m_drawn = false;
    bool m_abandoned = false;
};

} // namespace rubber_band

void TrackRubberBand(int32_t pane, int32_t, QPoint start, int32_t autoScroll, int32_t minX, int32_t minY,
                     int32_t maxX, int32_t maxY, PanePoint& first, PanePoint& second) {
    if ((pane != 0 && pane != 1) || shell::Program().windows.InputWindow == nullptr) return;
    rubber_band::SelectionBand band(pane, start, autoScroll != 0, {minX, minY, maxX, maxY});
    RunEditingMode(band);
    band.corners(first, second);
}

} // namespace editing
