// The move of the selected drawing objects as an editing mode on the drag loop.

#include "app/editing/drawing_object_drags.h"

#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/edit_step.h"
#include "app/editing/editing_mode.h"
#include "app/editing/move_step.h"
#include "platform/gdi/device_context.h"
#include "tr10.h"

#include <QWidget>
#include <algorithm>
#include <optional>

namespace editing {
namespace object_drags {

using shell::Program;

constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kFullSize = 2;
constexpr int32_t kDraggedStatus = 8;
constexpr int32_t kUndoMove = 11;
constexpr int32_t kOutlineColour = 8;
constexpr int32_t kCornerSize = 70;

DrawingObject placedObject(int32_t pane, int32_t object) {
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    return record;
}

int32_t floorMod(int32_t value, int32_t step) { return ((value % step) + step) % step; }

class ObjectMove final : public EditingMode {
public:
    ObjectMove(int32_t pane, int32_t object, QPoint& point, bool snap)
        : m_pane(pane), m_object(object), m_point(point), m_snap(snap) {}

    void Start() override {
        Program().designInput.DrawingObjectMoving = true;
        GETDLLDISPLAYSTRUCTURE(&m_display, m_pane);
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(m_object, &m_savedReference);
        m_fullSizeBefore = placedObject(kFullSize, m_object);
        m_record = placedObject(m_pane, m_object);
        m_status = m_record.status;
        SETDRAWINGOBJECTSTATUS(kDiagramObjects, m_object, kDraggedStatus);
        m_ctrl = shell::ControlKeyDown();
        // A step below 1 counts as 1, as the snapping does.
        const QPoint step = GetMoveStepSize(m_pane, m_ctrl, m_snap);
        m_step = {std::max(step.x(), 1), std::max(step.y(), 1)};
        const QPoint scroll = scrollNow();
        m_point = {snapX(m_point.x(), scroll), snapY(m_point.y(), scroll)};
        PanePoint press{m_point.x(), m_point.y()};
        GETOBJECTOFSANDSIZEFROMPOINTER(&m_record, &press, &m_offsetX, &m_width, &m_offsetY, &m_height, 0);
        m_offsetX += scroll.x() - floorMod(scroll.x(), m_step.x());
        m_offsetY += scroll.y() - floorMod(scroll.y(), m_step.y());
        if (!m_ctrl) {
            m_offsetX += floorMod(m_record.values[0] - m_display.overlap, m_step.x());
            m_offsetY += floorMod(m_record.values[1] - m_display.overlap, m_step.y());
        }
        m_first = {m_record.values[0] - scroll.x(), m_record.values[1] - scroll.y()};
        m_second = {m_record.values[2] - scroll.x(), m_record.values[3] - scroll.y()};
        m_start = m_first;
        DISPLAYSCREEN(m_pane, 1, &Program().CurrentHighlightArea);
        m_deviceContext = Program().PaneBuffers[static_cast<size_t>(m_pane)].memoryDc;
    }

    void Pass() override {
        const QPoint cursor = CursorInPane(m_pane);
        PanePoint point{cursor.x(), cursor.y()};
        const QPoint scrollStep = AutoScrollStep(m_pane, point);
        if (!scrollStep.isNull()) {
            erase();
            ScrollPaneBy(m_pane, {0, scrollStep.y()});
            ScrollPaneBy(m_pane, {scrollStep.x(), 0});
        }
        const QPoint scroll = scrollNow();
        point = {snapX(point.x, scroll), snapY(point.y, scroll)};
        PanePoint first = m_first, second = m_second;
        const QRect area = allowedArea(scroll);
        GETOBJECTSNEWPOSITION(&point, m_record.kind, &first, &second, m_offsetX, m_width, m_offsetY, m_height,
                              area.left(), area.top(), area.right(), area.bottom());
        alignToScroll(first, second, scroll);
        if (m_drawn && scrollStep.isNull() && first.x == m_first.x && first.y == m_first.y) return;
        erase();
        m_first = first;
        m_second = second;
        draw();
    }

    void Finish() override {
        erase();
        const QPoint scroll = scrollNow();
        placeAxis(m_first.x, m_second.x, m_width, scroll.x(), m_step.x(), m_display.totalWidth);
        placeAxis(m_first.y, m_second.y, m_height, scroll.y(), m_step.y(), m_display.totalHeight);
        placedObject(m_pane, m_object);
        ASSIGNNEWPOSITIONTOOBJECT(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), GETUBDRAWINGOBJECTS(kDiagramObjects),
                                  m_object, m_status, &m_first, &m_second);
        SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(m_pane, m_object);
        const DrawingObject after = placedObject(kFullSize, m_object);
        const int32_t dx = after.values[0] - m_fullSizeBefore.values[0];
        const int32_t dy = after.values[1] - m_fullSizeBefore.values[1];
        // The diagram as before the drag is what Undo brings back.
        SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(m_object, &m_savedReference);
        m_moved = m_first.x != m_start.x + scroll.x() || m_first.y != m_start.y + scroll.y();
        std::optional<EditStep> step;
        if (m_moved) step.emplace(kUndoMove);
        OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(dx, dy, dx, dy);
        SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(kFullSize);
        SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(kFullSize);
        SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(m_pane);
        if (step) step->Changed();
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_COPYPEN);
        shell::RedrawDiagram();
        Program().designInput.DrawingObjectMoving = false;
    }

    bool LeftButtonOnly() const override { return true; }
    int32_t result() const { return m_moved ? 1 : 0; }

private:
    QPoint scrollNow() const { return Program().windows.InputWindow->PaneScroll(m_pane); }
    int32_t snapX(int32_t x, QPoint scroll) const {
        return CALCSNAPGRIDVALUE(m_pane, -scroll.x(), m_display.totalWidth - m_display.overlap, m_step.x(), x, 0);
    }
    int32_t snapY(int32_t y, QPoint scroll) const {
        return CALCSNAPGRIDVALUE(m_pane, -scroll.y(), m_display.totalHeight - m_display.overlap, m_step.y(), y, 0);
    }
    // The object's area in client pixels: from the margin to the total less the margin.
    QRect allowedArea(QPoint scroll) const {
        return QRect(QPoint(m_display.overlap - scroll.x(), m_display.overlap - scroll.y()),
                     QPoint(m_display.totalWidth - m_display.overlap - scroll.x() - 1,
                            m_display.totalHeight - m_display.overlap - scroll.y() - 1));
    }
    // Snapped points are counted from the client's corner; the grid from the diagram's.
    void alignToScroll(PanePoint& first, PanePoint& second, QPoint scroll) const {
        shiftAxis(first.x, second.x, m_width, floorMod(scroll.x(), m_step.x()));
        shiftAxis(first.y, second.y, m_height, floorMod(scroll.y(), m_step.y()));
    }
    static void shiftAxis(int32_t& a, int32_t& b, int32_t size, int32_t shift) {
        const bool firstSmaller = a <= b;
        const int32_t low = std::min(a, b) - shift;
        (firstSmaller ? a : b) = low;
        (firstSmaller ? b : a) = low + size;
    }
    // Carries an axis to pane diagram pixels and, snapping without Ctrl, onto the grid.
    void placeAxis(int32_t& a, int32_t& b, int32_t size, int32_t scroll, int32_t step, int32_t total) const {
        const bool firstSmaller = a <= b;
        int32_t low = std::min(a, b) + scroll;
        if (m_snap && !m_ctrl) {
            low = CALCSNAPGRIDVALUE(m_pane, -scroll, total - m_display.overlap, step, low, 0);
            if (low + size > total - m_display.overlap) low -= step;
        }
        (firstSmaller ? a : b) = low;
        (firstSmaller ? b : a) = low + size;
    }
    void draw() {
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_NOT);
        DRAWCURRENTOBJECT(m_deviceContext, m_record.kind, 0, 1, kCornerSize, shell::QBColor(kOutlineColour), m_first.x,
                          m_first.y, m_second.x, m_second.y, 1.0F);
        platform::gdi::setROP2(static_cast<platform::Handle>(m_deviceContext), platform::gdi::R2_COPYPEN);
        const QWidget* picture = Program().windows.InputWindow->DiagramPicture(m_pane);
        PaneRect client{0, 0, picture->width(), picture->height()};
        INVALIDATEDISPLAYRECT(m_pane, &client, 0);
        m_drawn = !m_drawn;
    }
    void erase() {
        if (m_drawn) draw();
    }

    int32_t m_pane;
    int32_t m_object;
    QPoint& m_point;
    bool m_snap;
    bool m_ctrl = false;
    QPoint m_step{1, 1};
    DisplayStructure m_display{};
    GridReference m_savedReference{};
    DrawingObject m_fullSizeBefore{};
    DrawingObject m_record{};
    int32_t m_status = 0;
    int32_t m_offsetX = 0, m_offsetY = 0, m_width = 0, m_height = 0;
    PanePoint m_first{}, m_second{}, m_start{};
    int32_t m_deviceContext = 0;
    bool m_drawn = false;
    bool m_moved = false;
};

} // namespace object_drags

int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap) {
    if ((pane != 0 && pane != 1) || shell::Program().windows.InputWindow == nullptr) return 0;
    object_drags::ObjectMove move(pane, object, point, snap != 0);
    RunEditingMode(move);
    return move.result();
}

} // namespace editing
