// "Select/Unselect": what is selected, and selecting everything the layers
// let the user select.

#include "app/base/app_message_box.h"
#include "app/base/highlight_geometry.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/block_selection.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/object_selection.h"
#include "app/shell/edit_commands.h"
#include "tr10.h"

#include <array>
#include <optional>

namespace shell {
namespace {

using namespace platform::user;

constexpr int32_t kSelectionMode = 1;

enum SelectionKind : int32_t { kNothing = 0, kCellsAndObjects = 1, kCellsOnly = 2, kObjectsOnly = 3 };

int32_t findObject(int32_t statusMask) {
    return FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(0), GETUBDRAWINGOBJECTS(0), 0, statusMask, 0);
}

bool drawingLayerUsable() { return GETGLBDISPLAYDRAWINGLAYER() != 0 && GETGLBDISPLAYDRAWINGLAYERLOCK() == 0; }
bool gridLayerUsable() { return GETGLBDISPLAYGRIDLAYER() != 0 && GETGLBDISPLAYGRIDLAYERLOCK() == 0; }

int32_t selectAllObjects() {
    const PanePoint corner{GETDISPLAYTOTALSIZEX(0), GETDISPLAYTOTALSIZEY(0)};
    return editing::SelectObjectsInRubberBand(0, PanePoint{0, 0}, corner, kSelectionMode);
}

// The first and last used columns and rungs as four cells (rung, side,
// column); none when the grid holds nothing.
std::optional<std::array<int32_t, 12>> usedCells() {
    std::array<int32_t, 12> cells{};
    cells[2] = GETFIRSTUSEDCOL(&cells[0], &cells[1]);
    cells[3] = GETFIRSTUSEDRUNG(&cells[4], &cells[5]);
    cells[8] = GETLASTUSEDCOL(&cells[6], &cells[7]);
    cells[9] = GETLASTUSEDRUNG(&cells[10], &cells[11]);
    if (cells[2] <= 0 || cells[3] <= 0 || cells[8] <= 0 || cells[9] <= 0) return std::nullopt;
    return cells;
}

// The selection's highlight fits the group container or the one selected object.
void fitHighlightToSelectedObject(HighlightArea& area) {
    int32_t object = findObject(tr10::kObjectGroupContainer);
    if (object == 0) object = findObject(tr10::kObjectSelectedWithHandles);
    if (object > 0) editing::FitHighlightAreaToObject(0, area, object);
}

// Highlights pane 0's cells from the first to the last used one; false when none is used.
bool selectUsedCells(int32_t selectedObjects) {
    const std::optional<std::array<int32_t, 12>> cells = usedCells();
    if (!cells) return false;
    PanePoint topLeft{};
    PanePoint bottomRight{};
    GETCELLSBOUNDINGRECT(cells->data(), &topLeft, &bottomRight);
    HighlightArea& area = Program().CurrentHighlightArea;
    // The band's right and bottom edges lie outside it; the box's are inside.
    if (SETCELLSINRUBBERBAND(0, &area, topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1) == 0) return true;
    GETHIGHLIGHTEDAREASIZE(0, &area);
    shell::CalcHighlightAreaGeometry(0, area, 1, 1);
    shell::CalcHighlightAreaGeometry(1, area, 1, 1);
    if (selectedObjects > 0) fitHighlightToSelectedObject(area);
    return true;
}

} // namespace

int32_t GetSelectionKind() {
    const bool cells = Program().CurrentHighlightArea.set > 0;
    const bool objects = findObject(tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer) > 0;
    if (cells && objects) return kCellsAndObjects;
    if (cells) return kCellsOnly;
    return objects ? kObjectsOnly : kNothing;
}

void SelectAllCommand() {
    const int32_t selected = GetSelectionKind();
    editing::UnhighlightAll();
    if (selected != kNothing) {
        editing::SetCrosshairCursor();
        RedrawDiagram();
        return;
    }
    const bool drawing = drawingLayerUsable();
    const bool grid = gridLayerUsable();
    if (!drawing && !grid) {
        AppMsgBox("Both layers are locked or invisible.", MB_OK | MB_ICONASTERISK);
        return;
    }
    const int32_t objects = drawing ? selectAllObjects() : 0;
    if (grid && !selectUsedCells(objects) && objects == 0) {
        AppMsgBox("Nothing to select.", MB_OK | MB_ICONASTERISK);
        return;
    }
    RedrawDiagram();
}

} // namespace shell
