// The selection of drawing objects as far as the cell block needs it.

#include "app/editing/object_selection.h"

#include "app/base/design_input.h"
#include "app/base/highlight_geometry.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/block_selection.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/drawing_object_commands.h"

#include <algorithm>

namespace editing {
namespace object_selection {

using shell::Program;

// Keeps the selection of drawing objects and the highlighted cell block consistent with each
// other. The selection exists only as status values on the objects, with a container standing for
// a group, so the functions search for it when needed. The block's outline is its cell rectangle
// plus a growth per side, held for each pane: fitting an object sets the growth and dropping the
// selection clears it. Object coordinates belong to one geometry at a time and must be worked out
// from the grid reference before they are read for a pane.
constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kFullSizeGeometry = 2;
constexpr int32_t kSelectedOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;

int32_t findObject(int32_t statusMask) {
    return FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), GETUBDRAWINGOBJECTS(kDiagramObjects), 0,
                                statusMask, 0);
}

bool cellsHighlighted() { return Program().CurrentHighlightArea.set != 0; }

int32_t objectCount() { return GETUBDRAWINGOBJECTS(kDiagramObjects); }

// The group container goes and no object keeps a selection status.
void dropObjectSelection() {
    // The container is itself an object, so it goes before objectCount() is read for the reset.
    DELETEDOGROUPCONTAINER();
    RESETALLRESIZEFLAGSTOOFF(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), objectCount());
}

// The first object that is selected (status 1 or 2); 0 when none is.
int32_t firstSelected() {
    for (int32_t n = 1; n <= objectCount(); ++n) {
        const int32_t status = GETDRAWINGOBJECTSTATUS(kDiagramObjects, n);
        if (status == tr10::kObjectSelectedWithHandles || status == tr10::kObjectOneOfSeveralSelected) return n;
    }
    return 0;
}

bool isCandidate(int32_t object, bool visibleOnly, bool textBoxesOnly) {
    // A group is visited once, through its first member, and its container is passed over.
    if (ISOBJECTFIRSTINGROUP(object) == 0) return false;
    if (GETDRAWINGOBJECTSTATUS(kDiagramObjects, object) == tr10::kObjectGroupContainer) return false;
    if (textBoxesOnly && GETDRAWINGOBJECTTYPE(kDiagramObjects, object) != tr10::kObjectTextBox) return false;
    return !visibleOnly || ISDRAWINGOBJECTVISIBLE(GETLASTWINDOWUSEDINDEX(), object) != 0;
}

// The object after (or before) the start that the filters take, wrapping
// round; the start itself when none does.
int32_t nextCandidate(int32_t start, bool backwards, bool visibleOnly, bool textBoxesOnly) {
    const int32_t count = objectCount();
    const auto step = [count, backwards](int32_t n) {
        if (backwards) return n <= 1 ? count : n - 1;
        return n >= count ? 1 : n + 1;
    };
    // With 5 objects and start 4, the forward search tries 5, 1, 2 and 3 and then stops. The start
    // must lie between 1 and the count, or the loop might never meet it again; the caller ensures
    // this with firstSelected().
    for (int32_t n = step(start); n != start; n = step(n)) {
        if (isCandidate(n, visibleOnly, textBoxesOnly)) return n;
    }
    return start;
}

// Scrolls the cell under the object's first point into the pane.
void scrollObjectIntoView(int32_t pane, int32_t object) {
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    int32_t side = 0;
    const int32_t column = GETCOLUMNFROMX(pane, record.values[0], 0, &side);
    // Both lookups write side, and the value from the rung lookup is the one passed on.
    const int32_t rung = GETRUNGFROMY(pane, record.values[1], 0, &side);
    ScrollCellIntoView(pane, rung, side, column);
}

} // namespace object_selection


void UnhighlightDrawingObjects() {
    HighlightArea& area = shell::Program().CurrentHighlightArea;
    // While cells stay highlighted, the outline shrinks back to the block itself and cut and copy
    // remain available for it. Without a block nothing is left to cut, so the buttons go off.
    if (area.set != 0) {
        for (const int32_t pane : {0, 1}) {
            std::copy_n(area.areaRects[pane], 4, area.outlineRects[pane]);
            std::fill_n(area.outlineExtensions[pane], 4, 0);
        }
    } else if (shell::DiagramInputWindow* window = shell::Program().windows.InputWindow) {
        window->SetCutCopyButtonsEnabled(false);
    }
    SETSNAPGRIDVISIBLE(0);
    object_selection::dropObjectSelection();
    ShowDrawingToolOptions(0, -1, -1);
}

void UnhighlightAll() {
    UnhighlightDrawingObjects();
    if (shell::Program().CurrentHighlightArea.set != 0) UnhighlightCells();
}

void UnselectAndRedraw() {
    if (!object_selection::cellsHighlighted() && object_selection::firstSelected() == 0) return;
    UnhighlightAll();
    shell::RedrawDiagram();
}

int32_t SelectObjectsInRubberBand(int32_t pane, PanePoint first, PanePoint second, int32_t skipLocked) {
    const int32_t selected =
        SETOBJECTSINRUBBERBANDPROCEDURE(object_selection::kDiagramObjects, &first, &second, 1, skipLocked);
    // An empty band leaves the buttons as they were and creates no container.
    if (selected == 0) return 0;
    if (selected > 1) CREATEDOGROUPCONTAINER(pane);
    if (shell::DiagramInputWindow* window = shell::Program().windows.InputWindow) {
        window->SetCutCopyButtonsEnabled(true);
    }
    return selected;
}

void SelectNextDrawingObject(int32_t backwards, int32_t visibleOnly, int32_t textBoxesOnly) {
    namespace selection = object_selection;
    const int32_t start = selection::firstSelected();
    if (selection::cellsHighlighted() || start == 0 || selection::objectCount() <= 1) return;
    // Chosen before the old selection is dropped. If the filters take no other object, this is the
    // start again, which is then simply reselected.
    const int32_t next = selection::nextCandidate(start, backwards != 0, visibleOnly != 0, textBoxesOnly != 0);
    const int32_t pane = GETLASTWINDOWUSEDINDEX();
    selection::dropObjectSelection();
    SETDORESIZEHANDLES(pane, next, 0, 1, 0);
    ShowDrawingToolOptions(1, -1, -1);
    selection::scrollObjectIntoView(pane, next);
    shell::RedrawDiagram();
}

void FitHighlightAreaToObject(int32_t pane, HighlightArea& area, int32_t object) {
    if (pane != 0 && pane != 1) return;
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(object_selection::kDiagramObjects, object, &record);
    const int32_t x1 = record.values[0], y1 = record.values[1], x2 = record.values[2], y2 = record.values[3];
    // The outline only grows beyond the block. With a block from 100 to 200 and an object from 80
    // to 180, the left growth is -20 and the right 0, giving an outline from 80 to 200.
    const int32_t(&block)[4] = area.areaRects[pane];
    int32_t(&growth)[4] = area.outlineExtensions[pane];
    growth[0] = x1 < block[0] ? x1 - block[0] : 0;
    growth[1] = y1 < block[1] ? y1 - block[1] : 0;
    growth[2] = x2 > block[2] ? x2 - block[2] : 0;
    growth[3] = y2 > block[3] ? y2 - block[3] : 0;
    for (int k = 0; k < 4; ++k) area.outlineRects[pane][k] = block[k] + growth[k];
}

void SyncHighlightWithSelectedObject(int32_t pane) {
    HighlightArea& area = shell::Program().CurrentHighlightArea;
    // The cell rectangles must be current first, since the fit below measures the object against
    // them.
    shell::CalcHighlightAreaGeometry(pane, area, 1, 1);
    const int32_t object = object_selection::findObject(tr10::kObjectSelectedWithHandles);
    if (object == 0) return;
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
    FitHighlightAreaToObject(pane, area, object);
}

void MoveSelectedObjectsWithCells(int32_t pane, const HighlightArea& area) {
    if (object_selection::findObject(object_selection::kSelectedOrContainer) == 0) return;
    // Neighbouring cells share one pixel line, so the pitch is the size less 1: 3 columns of width
    // 41 move the objects by 3 * 40 = 120. Full-size geometry keeps the offset independent of the
    // pane's zoom.
    const int32_t dx = area.columnMoveOffset * (GETDISPLAYCELLSIZEX(object_selection::kFullSizeGeometry) - 1);
    const int32_t dy = area.rungMoveOffset * (GETDISPLAYCELLSIZEY(object_selection::kFullSizeGeometry) - 1);
    OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(dx, dy, dx, dy);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(object_selection::kFullSizeGeometry);
    SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(object_selection::kFullSizeGeometry);
    // Comes last because the calls above leave the coordinates in full-size geometry; this brings
    // them back to the caller's pane.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
}

} // namespace editing
