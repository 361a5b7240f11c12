// The rubber band as an editing mode: drawn inverted into the pane's back
// buffer, so drawing it again erases it, and copied to the screen each pass.

#include "app/editing/rubber_band.h"

#include "app/base/design_input.h"
#include "app/base/global_tables.h"
#include "app/base/program_state.h"
#include "app/editing/drag_outline.h"
#include "app/editing/drag_scrolling.h"
#include "app/base/editing_mode.h"

#include <algorithm>

namespace editing {
namespace rubber_band {

using shell::Program;

constexpr int32_t kSelectionBand = 0;

struct Limits {
    int32_t minX, minY, maxX, maxY;
};

class Band final : public shell::EditingMode {
public:
    Band(int32_t pane, bool snap, QPoint start, bool autoScroll, Limits limits)
        : m_pane(pane), m_snap(pane, snap, Program().designInput.DrawingToolKind > 0),
          m_start(m_snap.snapped({start.x(), start.y()})), m_corner(m_start),
          m_autoScroll(autoScroll), m_limits(limits), m_kind(Program().designInput.DrawingToolKind),
          m_outline(pane, [this](int32_t deviceContext) { paint(deviceContext); }) {
        const shell::DrawingLineStyle& style = Program().tables.DrawingLineStyles[static_cast<size_t>(
            std::clamp(Program().designInput.DrawingTool.LineStyleIndex, 0, 4))];
        m_penStyle = m_kind > 0 ? style.penStyle : 0;
        m_penWidth = m_kind > 0 ? style.penWidth : 0;
    }

    void Pass() override {
        if (m_abandoned) return;
        const QPoint cursor = CursorInPane(m_pane);
        PanePoint point{std::clamp(cursor.x(), m_limits.minX, m_limits.maxX),
                        std::clamp(cursor.y(), m_limits.minY, m_limits.maxY)};
        const QPoint step = m_autoScroll ? AutoScrollStep(m_pane, point) : QPoint();
        point = m_snap.snapped(point);
        if (KeepsProportions(m_kind)) MAKEXYSPROPORTIONAL(&m_start, &point);
        if (!step.isNull()) {
            // A press on the pane's edge scrolls at once: no band, nothing selected.
            if (!m_outline.Shown()) {
                m_abandoned = true;
                return;
            }
            m_outline.Erase();
            ScrollPaneBy(m_pane, step);
            m_start.x -= step.x();
            m_start.y -= step.y();
        } else if (m_outline.Shown() && point.x == m_corner.x && point.y == m_corner.y) {
            return;
        } else {
            m_outline.Erase();
        }
        m_corner = point;
        m_outline.Toggle();
    }

    void Finish() override {
        SETSNAPGRIDVISIBLE(0);
        m_outline.Erase();
    }

    // The corners in pane diagram pixels; the start point as both after an abandoned band.
    void corners(PanePoint& first, PanePoint& second) const {
        const QPoint scroll = Program().windows.InputWindow->PaneScroll(m_pane);
        first = {m_start.x + scroll.x(), m_start.y + scroll.y()};
        second = m_abandoned ? first : PanePoint{m_corner.x + scroll.x(), m_corner.y + scroll.y()};
    }

private:
    // The tool's outline keeps its moving corner within reach of the start,
    // in place, so the corner drawn is the one kept.
    void paint(int32_t deviceContext) {
        DRAWRUBBERBAND(deviceContext, m_kind > 0 ? m_kind : kSelectionBand, m_penStyle, m_penWidth, &m_start,
                       &m_corner, GETSCREENZOOMVALUE(m_pane));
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
    InvertedOutline m_outline;
    bool m_abandoned = false;
};

} // namespace rubber_band

void TrackRubberBand(int32_t pane, int32_t snap, QPoint start, int32_t autoScroll, int32_t minX, int32_t minY,
                     int32_t maxX, int32_t maxY, PanePoint& first, PanePoint& second) {
    if ((pane != 0 && pane != 1) || shell::Program().windows.InputWindow == nullptr) return;
    rubber_band::Band band(pane, snap != 0, start, autoScroll != 0, {minX, minY, maxX, maxY});
    shell::RunEditingMode(band);
    band.corners(first, second);
}

} // namespace editing
