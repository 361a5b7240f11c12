// The selection of drawing objects as far as the cell block needs it.

#include "app/editing/object_selection.h"

#include "app/base/design_input.h"
#include "app/base/program_state.h"
#include "app/editing/block_selection.h"
#include "app/editing/editing_pending.h"

#include <algorithm>

namespace editing {
namespace object_selection {

using shell::Program;

constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kFullSizeGeometry = 2;
constexpr int32_t kSelectedOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;

int32_t findObject(int32_t statusMask) {
    return FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), GETUBDRAWINGOBJECTS(kDiagramObjects), 0,
                                statusMask, 0);
}

} // namespace object_selection


void UnhighlightDrawingObjects() {
    HighlightArea& area = shell::Program().CurrentHighlightArea;
    if (area.set != 0) {
        for (const int32_t pane : {0, 1}) {
            std::copy_n(area.areaRects[pane], 4, area.outlineRects[pane]);
            std::fill_n(area.outlineExtensions[pane], 4, 0);
        }
    } else if (shell::DiagramInputWindow* window = shell::Program().windows.InputWindow) {
        window->SetCutCopyButtonsEnabled(false);
    }
    SETSNAPGRIDVISIBLE(0);
    DELETEDOGROUPCONTAINER();
    RESETALLRESIZEFLAGSTOOFF(GETDRAWINGOBJECTARRAYPTR(object_selection::kDiagramObjects), GETUBDRAWINGOBJECTS(object_selection::kDiagramObjects));
    ShowDrawingToolOptions(0, -1, -1);
}

void UnhighlightAll() {
    UnhighlightDrawingObjects();
    if (shell::Program().CurrentHighlightArea.set != 0) UnhighlightCells();
}

void FitHighlightAreaToObject(int32_t pane, HighlightArea& area, int32_t object) {
    if (pane != 0 && pane != 1) return;
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(object_selection::kDiagramObjects, object, &record);
    const int32_t x1 = record.values[0], y1 = record.values[1], x2 = record.values[2], y2 = record.values[3];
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
    CalcHighlightAreaGeometry(pane, area, 1, 1);
    const int32_t object = object_selection::findObject(tr10::kObjectSelectedWithHandles);
    if (object == 0) return;
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
    FitHighlightAreaToObject(pane, area, object);
}

void MoveSelectedObjectsWithCells(int32_t pane, const HighlightArea& area) {
    if (object_selection::findObject(object_selection::kSelectedOrContainer) == 0) return;
    const int32_t dx = area.columnMoveOffset * (GETDISPLAYCELLSIZEX(object_selection::kFullSizeGeometry) - 1);
    const int32_t dy = area.rungMoveOffset * (GETDISPLAYCELLSIZEY(object_selection::kFullSizeGeometry) - 1);
    OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(dx, dy, dx, dy);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(object_selection::kFullSizeGeometry);
    SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(object_selection::kFullSizeGeometry);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
}

} // namespace editing
