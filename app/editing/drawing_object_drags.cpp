// The move of the selected drawing objects and the resize of the selected
// object by a handle, as editing modes on the drag loop.

#include "app/editing/drawing_object_drags.h"

#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/documents/help/active_help.h"
#include "app/editing/drag_outline.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/edit_step.h"
#include "app/base/editing_mode.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/move_step.h"
#include "app/symbols/draw_object_record.h"
#include "outside/convert/tr10convert.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QWidget>
#include <algorithm>
#include <array>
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

// What a drag keeps of its object: the grid reference that is put back at
// the end, and the corners at 100 % and in the pane when the drag starts.
struct LiftedObject {
    GridReference savedReference{};
    DrawingObject fullSize{};
    DrawingObject inPane{};
};

// The first step of both drags: the object is kept, hidden (status 8) and the
// pane drawn without it into its back buffer.
LiftedObject liftObject(int32_t pane, int32_t object) {
    LiftedObject lifted;
    GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(object, &lifted.savedReference);
    lifted.fullSize = placedObject(kFullSize, object);
    lifted.inPane = placedObject(pane, object);
    SETDRAWINGOBJECTSTATUS(kDiagramObjects, object, kDraggedStatus);
    DISPLAYSCREEN(pane, 1, &Program().CurrentHighlightArea);
    return lifted;
}

// The last step of both drags: the selected objects and the group container
// are anchored by the differences at 100 % (first and second corner), then
// afresh to their nearest cells, and placed in the pane again.
void offsetSelection(int32_t pane, int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2) {
    OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(dx1, dy1, dx2, dy2);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(kFullSize);
    SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(kFullSize);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
}

int32_t floorMod(int32_t value, int32_t step) { return ((value % step) + step) % step; }

class ObjectMove final : public shell::EditingMode {
public:
    ObjectMove(int32_t pane, int32_t object, QPoint& point, bool snap)
        : m_pane(pane), m_object(object), m_point(point), m_snap(snap),
          m_outline(pane, [this](int32_t deviceContext) { paint(deviceContext); }) {}

    void Start() override {
        Program().designInput.DrawingObjectMoving = true;
        GETDLLDISPLAYSTRUCTURE(&m_display, m_pane);
        m_lifted = liftObject(m_pane, m_object);
        m_status = m_lifted.inPane.status;
        m_ctrl = shell::ControlKeyDown();
        // A step below 1 counts as 1, as the snapping does.
        const QPoint step = GetMoveStepSize(m_pane, m_ctrl, m_snap);
        m_step = {std::max(step.x(), 1), std::max(step.y(), 1)};
        const QPoint scroll = scrollNow();
        m_point = {snapX(m_point.x(), scroll), snapY(m_point.y(), scroll)};
        PanePoint press{m_point.x(), m_point.y()};
        GETOBJECTOFSANDSIZEFROMPOINTER(&m_lifted.inPane, &press, &m_offsetX, &m_width, &m_offsetY, &m_height, 0);
        m_offsetX += scroll.x() - floorMod(scroll.x(), m_step.x());
        m_offsetY += scroll.y() - floorMod(scroll.y(), m_step.y());
        if (!m_ctrl) {
            m_offsetX += floorMod(m_lifted.inPane.values[0] - m_display.overlap, m_step.x());
            m_offsetY += floorMod(m_lifted.inPane.values[1] - m_display.overlap, m_step.y());
        }
        m_first = {m_lifted.inPane.values[0] - scroll.x(), m_lifted.inPane.values[1] - scroll.y()};
        m_second = {m_lifted.inPane.values[2] - scroll.x(), m_lifted.inPane.values[3] - scroll.y()};
        m_start = m_first;
    }

    void Pass() override {
        const QPoint cursor = CursorInPane(m_pane);
        PanePoint point{cursor.x(), cursor.y()};
        const QPoint scrollStep = AutoScrollStep(m_pane, point);
        if (!scrollStep.isNull()) {
            m_outline.Erase();
            ScrollPaneForDrag(m_pane, scrollStep);
        }
        const QPoint scroll = scrollNow();
        point = {snapX(point.x, scroll), snapY(point.y, scroll)};
        PanePoint first = m_first, second = m_second;
        const QRect area = allowedArea(scroll);
        GETOBJECTSNEWPOSITION(&point, m_lifted.inPane.kind, &first, &second, m_offsetX, m_width, m_offsetY, m_height,
                              area.left(), area.top(), area.right(), area.bottom());
        alignToScroll(first, second, scroll);
        if (m_outline.Shown() && scrollStep.isNull() && first.x == m_first.x && first.y == m_first.y) return;
        m_outline.Erase();
        m_first = first;
        m_second = second;
        m_outline.Toggle();
    }

    void Finish() override {
        m_outline.Erase();
        const QPoint scroll = scrollNow();
        placeAxis(m_first.x, m_second.x, m_width, scroll.x(), m_step.x(), m_display.totalWidth);
        placeAxis(m_first.y, m_second.y, m_height, scroll.y(), m_step.y(), m_display.totalHeight);
        placedObject(m_pane, m_object);
        ASSIGNNEWPOSITIONTOOBJECT(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), GETUBDRAWINGOBJECTS(kDiagramObjects),
                                  m_object, m_status, &m_first, &m_second);
        SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(m_pane, m_object);
        const DrawingObject after = placedObject(kFullSize, m_object);
        const int32_t dx = after.values[0] - m_lifted.fullSize.values[0];
        const int32_t dy = after.values[1] - m_lifted.fullSize.values[1];
        // The diagram as before the drag is what Undo brings back.
        SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(m_object, &m_lifted.savedReference);
        m_moved = m_first.x != m_start.x + scroll.x() || m_first.y != m_start.y + scroll.y();
        std::optional<EditStep> step;
        if (m_moved) step.emplace(kUndoMove);
        offsetSelection(m_pane, dx, dy, dx, dy);
        if (step) step->Changed();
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
    void paint(int32_t deviceContext) const {
        DRAWCURRENTOBJECT(deviceContext, m_lifted.inPane.kind, 0, 1, kCornerSize, shell::QBColor(kOutlineColour),
                          m_first.x, m_first.y, m_second.x, m_second.y, 1.0F);
    }

    int32_t m_pane;
    int32_t m_object;
    QPoint& m_point;
    bool m_snap;
    bool m_ctrl = false;
    QPoint m_step{1, 1};
    DisplayStructure m_display{};
    LiftedObject m_lifted;
    int32_t m_status = 0;
    int32_t m_offsetX = 0, m_offsetY = 0, m_width = 0, m_height = 0;
    PanePoint m_first{}, m_second{}, m_start{};
    InvertedOutline m_outline;
    bool m_moved = false;
};

// What a resize handle stands for: its point's coordinates (true: x1 or y1 of
// the object, else x2 or y2; the opposite ones are the fixed corner) and the
// axes that follow the mouse.
struct HandleRule {
    bool firstX;
    bool firstY;
    bool movesX;
    bool movesY;
};

// Handles 1 to 4 the corners from the top left clockwise, 5 to 8 the middles
// of the top, right, bottom and left sides.
constexpr std::array<HandleRule, 8> kHandleRules{{{true, true, true, true},
                                                  {false, true, true, true},
                                                  {false, false, true, true},
                                                  {true, false, true, true},
                                                  {true, true, false, true},
                                                  {false, false, true, false},
                                                  {false, false, false, true},
                                                  {true, true, true, false}}};

PanePoint handlePoint(const HandleRule& rule, const DrawingObject& record) {
    return {record.values[rule.firstX ? 0 : 2], record.values[rule.firstY ? 1 : 3]};
}
PanePoint fixedCorner(const HandleRule& rule, const DrawingObject& record) {
    return {record.values[rule.firstX ? 2 : 0], record.values[rule.firstY ? 3 : 1]};
}
PanePoint minus(PanePoint point, QPoint offset) { return {point.x - offset.x(), point.y - offset.y()}; }
std::array<int32_t, 4> cornersOf(const DrawingObject& record) {
    return {record.values[0], record.values[1], record.values[2], record.values[3]};
}

class HandleResize final : public shell::EditingMode {
public:
    HandleResize(int32_t pane, int32_t object, int32_t handle, bool snap, float zoom)
        : m_pane(pane), m_object(object), m_rule(kHandleRules[static_cast<size_t>(handle - 1)]),
          m_snap(pane, snap, true), m_zoom(zoom),
          m_outline(pane, [this](int32_t deviceContext) { paint(deviceContext); }) {}

    void Start() override {
        Program().designInput.DrawingObjectResizing = true;
        m_lifted = liftObject(m_pane, m_object);
        m_kind = m_lifted.inPane.kind;
        prepareZoomWindow();
        const QPoint scroll = scrollNow();
        m_fixed = minus(fixedCorner(m_rule, m_lifted.inPane), scroll);
        m_moving = minus(handlePoint(m_rule, m_lifted.inPane), scroll);
        putCursorOnHandle();
        m_penStyle = m_kind == tr10::kObjectTextBox ? kSolidPen : m_lifted.inPane.values[kPenStyleValue];
        documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kSelectedObjectHelp, 0, m_kind, 0, 0));
    }

    void Pass() override {
        const QPoint cursor = CursorInPane(m_pane);
        PanePoint point{cursor.x(), cursor.y()};
        const QPoint found = AutoScrollStep(m_pane, point);
        const QPoint scrollStep(m_rule.movesX ? found.x() : 0, m_rule.movesY ? found.y() : 0);
        point = m_snap.snapped(point);
        keepOnSide(point);
        if (cornerHandle() && KeepsProportions(m_kind)) MAKEXYSPROPORTIONAL(&m_fixed, &point);
        if (!scrollStep.isNull()) {
            m_outline.Erase();
            ScrollPaneForDrag(m_pane, scrollStep);
            m_fixed = minus(m_fixed, scrollStep);
        } else if (m_outline.Shown() && point.x == m_moving.x && point.y == m_moving.y) {
            return;
        } else {
            m_outline.Erase();
        }
        m_moving = point;
        m_outline.Toggle();
    }

    void Finish() override {
        m_outline.Erase();
        EnableZoomWindow(false);
        const QPoint scroll = scrollNow();
        storeResized(minus(m_fixed, -scroll), minus(m_moving, -scroll));
        SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(m_pane, m_object);
        const std::array<int32_t, 4> after = cornersOf(placedObject(kFullSize, m_object));
        const std::array<int32_t, 4> before = cornersOf(m_lifted.fullSize);
        SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(m_object, &m_lifted.savedReference);
        offsetSelection(m_pane, after[0] - before[0], after[1] - before[1], after[2] - before[2],
                        after[3] - before[3]);
        Program().windows.InputWindow->SetZoomWindowMember(kZoomFirstPointSet, 0);
        Program().windows.InputWindow->SetZoomWindowMember(kZoomSecondPointSet, 0);
        shell::RedrawDiagram();
        m_changed = after != before;
        // A resize cannot be undone.
        if (m_changed) EditStep().Changed();
        Program().designInput.DrawingObjectResizing = false;
    }

    bool LeftButtonOnly() const override { return true; }
    int32_t result() const { return m_changed ? 1 : 0; }

private:
    static constexpr int32_t kSolidPen = 0;
    static constexpr int32_t kPenStyleValue = 8;
    static constexpr int32_t kShapeMode = 1;
    static constexpr int32_t kResizeMode = -1;
    static constexpr int32_t kFixedX = 1;
    static constexpr int32_t kFixedY = 2;
    static constexpr int32_t kProportional = 3;

    QPoint scrollNow() const { return Program().windows.InputWindow->PaneScroll(m_pane); }
    bool cornerHandle() const { return m_rule.movesX && m_rule.movesY; }

    // The zoom window follows the resize: the fixed corner (100 %) is its
    // first point, a side handle's side its second point's fixed axis. The
    // kind is handed over as a value, which it keeps for the whole drag.
    void prepareZoomWindow() {
        shell::DiagramInputWindow& window = *Program().windows.InputWindow;
        window.SetZoomWindowMember(kZoomMode, kShapeMode);
        window.SetZoomWindowMember(kZoomFirstTarget, window.WindowHandle(window.DiagramPicture(m_pane)));
        window.SetZoomWindowMember(kZoomSecondTarget, 0);
        window.SetZoomWindowMember(kZoomShapeKind, m_kind);
        window.SetZoomWindowMember(kZoomDrawing, 1);
        window.SetZoomWindowMember(kZoomSecondPointSet, 0);
        window.SetZoomWindowMember(kZoomDelay, Program().Settings.zoomWindowDelay);
        const PanePoint fixed = fixedCorner(m_rule, m_lifted.fullSize);
        window.SetZoomWindowMember(kZoomFirstX, fixed.x);
        window.SetZoomWindowMember(kZoomFirstY, fixed.y);
        const PanePoint side = handlePoint(m_rule, m_lifted.fullSize);
        if (!m_rule.movesX) window.SetZoomWindowMember(kZoomSecondX, side.x);
        if (!m_rule.movesY) window.SetZoomWindowMember(kZoomSecondY, side.y);
        window.SetZoomWindowMember(kZoomConstraint, constraint());
        EnableZoomWindow(true);
        window.SetZoomWindowMember(kZoomMode, kResizeMode);
    }
    int32_t constraint() const {
        if (!m_rule.movesX) return kFixedX;
        if (!m_rule.movesY) return kFixedY;
        return ISDRAWINGOBJECTAPROPORTIONALTYPE(m_kind) != 0 ? kProportional : 0;
    }

    // The cursor onto the handle: a corner exactly, a side in its moving axis only.
    void putCursorOnHandle() const {
        const QPoint cursor = CursorInPane(m_pane);
        const QPoint onHandle(m_rule.movesX ? m_moving.x : cursor.x(), m_rule.movesY ? m_moving.y : cursor.y());
        const QPoint screen = Program().windows.InputWindow->DiagramPicture(m_pane)->mapToGlobal(onHandle);
        platform::user::setCursorPosition({screen.x(), screen.y()});
    }

    // A side handle's point keeps the axis it does not move on the object's side.
    void keepOnSide(PanePoint& point) const {
        const PanePoint side = minus(handlePoint(m_rule, m_lifted.inPane), scrollNow());
        if (!m_rule.movesX) point.x = side.x;
        if (!m_rule.movesY) point.y = side.y;
    }

    // The object rebuilt on its new corners (pane pixels), selected: the moving
    // point gives the handle's coordinates, the fixed corner the others; a box
    // is stored with its corners ordered, a line keeps its point order.
    void storeResized(PanePoint fixed, PanePoint moving) const {
        PanePoint first{m_rule.firstX ? moving.x : fixed.x, m_rule.firstY ? moving.y : fixed.y};
        PanePoint second{m_rule.firstX ? fixed.x : moving.x, m_rule.firstY ? fixed.y : moving.y};
        if (m_kind > tr10::kObjectLine) SETBOXXYORDER(&first.x, &first.y, &second.x, &second.y, nullptr, nullptr);
        DrawingObjectShort stored{};
        LONGTOSHORTSYMBOLDRAWEDIT(&m_lifted.inPane, &stored);
        symbols::BuildDrawObjectRecord(stored, rebuiltParameters(first, second));
        stored.status = tr10::kObjectSelectedWithHandles;
        DrawingObject record{};
        SHORTTOLONGSYMBOLDRAWEDIT(&stored, &record);
        SETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, m_object, &record);
    }
    // The object's own kind, flags, pen style, colours and text; group 0, pen width 1, corner size 70.
    symbols::DrawObjectParameters rebuiltParameters(PanePoint first, PanePoint second) const {
        const DrawingObject& old = m_lifted.inPane;
        symbols::DrawObjectParameters p;
        p.kind = old.kind;
        p.a = old.optionBits;
        p.lineStyle = old.values[kPenStyleValue];
        p.lineWidth = 1;
        p.corner = kCornerSize;
        p.foreColor = old.color1;
        p.fillColor = old.color2;
        p.textColor = old.color1;
        p.fontIndex = old.values[4];
        p.fontSize = old.values[5];
        p.fontFlags = old.values[6];
        p.textIndex = old.values[7];
        p.textHeight = old.values[8];
        p.p1 = first;
        p.p2 = second;
        p.p3 = {old.values[4], old.values[5]};
        p.p4 = {old.values[6], old.values[7]};
        return p;
    }

    void paint(int32_t deviceContext) {
        DRAWRUBBERBAND(deviceContext, m_kind, m_penStyle, 1, &m_fixed, &m_moving, m_zoom);
    }

    int32_t m_pane;
    int32_t m_object;
    HandleRule m_rule;
    CornerSnap m_snap;
    float m_zoom;
    LiftedObject m_lifted;
    int32_t m_kind = 0;
    int32_t m_penStyle = 0;
    PanePoint m_fixed{}, m_moving{};
    InvertedOutline m_outline;
    bool m_changed = false;
};

} // namespace object_drags

int32_t DragDrawingObjects(int32_t pane, int32_t object, QPoint& point, int32_t snap) {
    if ((pane != 0 && pane != 1) || shell::Program().windows.InputWindow == nullptr) return 0;
    object_drags::ObjectMove move(pane, object, point, snap != 0);
    shell::RunEditingMode(move);
    return move.result();
}

int32_t DragResizeHandle(int32_t pane, int32_t object, int32_t handle, int32_t snap, float zoom) {
    shell::DiagramInputWindow* window = shell::Program().windows.InputWindow;
    if ((pane != 0 && pane != 1) || window == nullptr || handle < 1 || handle > 8) return 0;
    // The zoom window taking a corner itself keeps the press from resizing.
    if (window->ZoomWindowBusy()) {
        shell::WaitForRelease();
        return 0;
    }
    object_drags::HandleResize resize(pane, object, handle, snap != 0, zoom);
    shell::RunEditingMode(resize);
    return resize.result();
}

} // namespace editing
