// The commands on the selected drawing objects.

#include "app/editing/drawing_object_commands.h"

#include "app/base/global_tables.h"
#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/edit_locks.h"
#include "app/editing/edit_step.h"
#include "app/editing/drawing_options.h"
#include "app/editing/move_step.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace editing {

namespace drawing_objects {

using shell::Program;

constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kFullSize = 2;
constexpr int32_t kSelectedOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;

// The offsets (dx1, dy1, dx2, dy2) of the selection's two corners.
struct CornerOffsets {
    int32_t dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
};

// A single selection, a multiple one or its group container.
bool anySelected() {
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(kDiagramObjects); ++n) {
        const int32_t status = GETDRAWINGOBJECTSTATUS(kDiagramObjects, n);
        if (status == 1 || status == 2 || status == 4) return true;
    }
    return false;
}

// The selected object, or the group container of a multiple selection; 0 for none.
int32_t selectedObject() {
    return FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), GETUBDRAWINGOBJECTS(kDiagramObjects), 0,
                                kSelectedOrContainer, 0);
}

// The step of a nudge or step resize at 100 %, so that Ctrl moves one cell at any zoom.
QPoint stepSize() { return GetMoveStepSize(kFullSize, shell::ControlKeyDown(), GETSNAPGRIDENABLED() != 0); }

// The selected object's corners in the last used pane's pixels.
std::array<int32_t, 4> paneCorners(int32_t pane, int32_t object) {
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    return {record.values[0], record.values[1], record.values[2], record.values[3]};
}

// Whether every coordinate lies within overlap .. total - overlap of the pane.
bool insideArea(int32_t pane, const std::array<int32_t, 4>& box) {
    const int32_t overlap = GETDISPLAYOVERLAPSIZE(pane);
    const int32_t right = GETDISPLAYTOTALSIZEX(pane) - overlap;
    const int32_t bottom = GETDISPLAYTOTALSIZEY(pane) - overlap;
    for (const int32_t x : {box[0], box[2]}) {
        if (x < overlap || x > right) return false;
    }
    for (const int32_t y : {box[1], box[3]}) {
        if (y < overlap || y > bottom) return false;
    }
    return true;
}

std::array<int32_t, 4> offsetBox(const std::array<int32_t, 4>& box, const CornerOffsets& d) {
    return {box[0] + d.dx1, box[1] + d.dy1, box[2] + d.dx2, box[3] + d.dy2};
}

// Follows up a change of the selection's anchors: the objects placed afresh
// from them, anchored anew to their nearest cells, the diagram changed and redrawn.
void reanchorSelection(int32_t pane, EditStep& step) {
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(kFullSize);
    SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(kFullSize);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
    step.Changed();
    shell::RedrawDiagram();
}

// Moves the anchors of the selection by the offsets.
void offsetSelection(int32_t pane, const CornerOffsets& d) {
    EditStep step;
    OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(d.dx1, d.dy1, d.dx2, d.dy2);
    reanchorSelection(pane, step);
}

// A box whose side was pushed past the opposite one: its corners swap, so it
// is stored turned over rather than squeezed to the side it passed.
bool turnsOver(int32_t kind, const std::array<int32_t, 4>& box) {
    return kind != tr10::kObjectLine && (box[2] < box[0] || box[3] < box[1]);
}

void turnObject(int32_t pane, int32_t object, const CornerOffsets& d) {
    EditStep step;
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(kFullSize, object);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    int32_t* v = record.values;
    v[0] += d.dx1;
    v[1] += d.dy1;
    v[2] += d.dx2;
    v[3] += d.dy2;
    SETBOXXYORDER(&v[0], &v[1], &v[2], &v[3], nullptr, nullptr);
    SETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(kFullSize, object);
    reanchorSelection(pane, step);
}

CornerOffsets nudgeOffsets(int32_t direction, QPoint s) {
    switch (direction) {
    case 1: return {0, -s.y(), 0, -s.y()};
    case 2: return {0, s.y(), 0, s.y()};
    case 3: return {-s.x(), 0, -s.x(), 0};
    case 4: return {s.x(), 0, s.x(), 0};
    default: return {};
    }
}

// The step resize's offsets by button 1..8 for box kinds, proportional kinds and lines.
CornerOffsets resizeOffsets(int32_t kind, int32_t button, QPoint s) {
    const int32_t x = s.x(), y = s.y();
    static const auto box = [](int32_t b, int32_t x, int32_t y) -> CornerOffsets {
        const std::array<CornerOffsets, 8> table = {{{0, -y, 0, 0}, {0, 0, 0, y}, {-x, 0, 0, 0}, {0, 0, x, 0},
                                                     {0, y, 0, 0}, {0, 0, 0, -y}, {x, 0, 0, 0}, {0, 0, -x, 0}}};
        return table[static_cast<size_t>(b - 1)];
    };
    static const auto proportional = [](int32_t b, int32_t x, int32_t y) -> CornerOffsets {
        const std::array<CornerOffsets, 8> table = {{{-x, -y, 0, 0}, {0, -y, x, 0}, {0, 0, x, y}, {-x, 0, 0, y},
                                                     {x, y, 0, 0}, {0, y, -x, 0}, {0, 0, -x, -y}, {x, 0, 0, -y}}};
        return table[static_cast<size_t>(b - 1)];
    };
    static const auto line = [](int32_t b, int32_t x, int32_t y) -> CornerOffsets {
        const std::array<CornerOffsets, 8> table = {{{0, -y, 0, 0}, {0, y, 0, 0}, {-x, 0, 0, 0}, {x, 0, 0, 0},
                                                     {0, 0, 0, y}, {0, 0, 0, -y}, {0, 0, x, 0}, {0, 0, -x, 0}}};
        return table[static_cast<size_t>(b - 1)];
    };
    if (kind == tr10::kObjectLine) return line(button, x, y);
    if (ISDRAWINGOBJECTAPROPORTIONALTYPE(kind) != 0) return proportional(button, x, y);
    return box(button, x, y);
}

// A resized box that is refused: empty, or wider or higher than the limit.
bool refusedSize(int32_t kind, const std::array<int32_t, 4>& box) {
    const int32_t width = std::abs(box[2] - box[0]);
    const int32_t height = std::abs(box[3] - box[1]);
    if (kind != tr10::kObjectLine && (width == 0 || height == 0)) return true;
    const int32_t limit = Program().tables.DrawingObjectResizeLimit;
    return width > limit || height > limit;
}

// The selection may be reordered or resized: something is selected and no lock forbids it.
bool selectionEditable() { return anySelected() && !EditLocked(kDrawingLayer); }

// The selection reordered by the engine's move: drawn anew and the diagram changed.
void reorder(void (*move)()) {
    if (!selectionEditable()) return;
    EditStep step;
    move();
    shell::RedrawDiagram();
    step.Changed();
}

} // namespace drawing_objects

void NudgeDrawingObjects(int32_t direction) {
    using namespace drawing_objects;
    const int32_t object = selectedObject();
    if (Program().CurrentHighlightArea.set != 0 || object == 0 || direction < 1 || direction > 4) return;
    if (EditLocked(kDrawingLayer)) return;
    const CornerOffsets offsets = nudgeOffsets(direction, stepSize());
    const int32_t pane = GETLASTWINDOWUSEDINDEX();
    if (!insideArea(pane, offsetBox(paneCorners(pane, object), offsets))) return;
    offsetSelection(pane, offsets);
}

void ResizeDrawingObjectsByStep(int32_t button) {
    using namespace drawing_objects;
    const int32_t object = selectedObject();
    if (Program().CurrentHighlightArea.set != 0 || object == 0 || button < 1 || button > 8) return;
    if (!selectionEditable()) return;
    // The group container of a multiple selection counts as a rectangle.
    const int32_t status = GETDRAWINGOBJECTSTATUS(kDiagramObjects, object);
    const int32_t kind = status == tr10::kObjectGroupContainer ? tr10::kObjectRectangle
                                                               : GETDRAWINGOBJECTTYPE(kDiagramObjects, object);
    const CornerOffsets offsets = resizeOffsets(kind, button, stepSize());
    const int32_t pane = GETLASTWINDOWUSEDINDEX();
    const std::array<int32_t, 4> resized = offsetBox(paneCorners(pane, object), offsets);
    if (refusedSize(kind, resized) || !insideArea(pane, resized)) return;
    if (status == tr10::kObjectSelectedWithHandles && turnsOver(kind, resized)) turnObject(pane, object, offsets);
    else offsetSelection(pane, offsets);
}

void DeleteSelectedDrawingObjects() {
    const bool deleting = drawing_objects::anySelected();
    SETSNAPGRIDVISIBLE(0);
    DELETEDOGROUPCONTAINER();
    DELETEHIGHLIGHTEDDRAWOBJECTS();
    ShowDrawingToolOptions(0, -1, -1);
    SetCrosshairCursor();
    // The Delete command around it took the undo point.
    if (deleting) EditStep::UndoUntouched().Changed();
}

void BringDrawingObjectsToFront() { drawing_objects::reorder(MOVEHIGHLIGHTEDDRAWINGOBJECTTOTOP); }

void SendDrawingObjectsToBack() { drawing_objects::reorder(MOVEHIGHLIGHTEDDRAWINGOBJECTTOBOTTOM); }

void ShowDrawingToolOptions(int32_t show, int32_t lockToGrid, int32_t autoAdjustSize) {
    if (show == 0 || shell::Program().CurrentHighlightArea.set != 0) {
        DrawingToolOptionsWindow(DrawingOptionsAction::Hide, -1, -1);
    } else {
        DrawingToolOptionsWindow(DrawingOptionsAction::Show, lockToGrid, autoAdjustSize);
    }
}

void RefreshDrawingToolOptions(int32_t show) {
    DrawingToolOptionsWindow(show != 0 ? DrawingOptionsAction::SetUp : DrawingOptionsAction::Hide, -1, -1);
}

void ToggleSelectionGroup() {
    const int32_t group = ISONLYONEGROUPHIGHLIGHTED();
    if (group > 0) {
        DELETEGROUPNUMBER(group);
    } else if (const int32_t unused = GETUNUSEDGROUPNUMBER(); unused > 0) {
        SETGROUPNUMBERS(unused);
    }
    shell::RedrawDiagram();
}

}  // namespace editing
