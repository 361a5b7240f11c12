// The highlighted block: geometry, hit test, selection checks and presses.

#include "app/editing/block_selection.h"

#include "app/base/app_message_box.h"
#include "app/base/cell_records.h"
#include "app/base/command_ids.h"
#include "app/base/design_input.h"
#include "app/base/events.h"
#include "app/base/highlight_geometry.h"
#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/block_moving.h"
#include "app/editing/context_menus.h"
#include "app/editing/highlight_area.h"
#include "app/editing/input_poll.h"
#include "app/editing/object_selection.h"
#include "app/editing/symbol_commands.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <QWidget>
#include <algorithm>
#include <string_view>
#include <vector>

namespace editing {
namespace block_selection {

using shell::Program;

// Cells that belong to a multi-cell symbol hold this value as their symbol pointer, so which
// symbol it is must be found from the position.
constexpr int32_t kMultiCellPart = -4;
constexpr int32_t kLeft = 1;
constexpr int32_t kRight = 2;
// Zero stands for a miss, so callers can test a hit for being nonzero before asking which kind it
// is.
constexpr int32_t kInsideArea = 1;
constexpr int32_t kInsideOutline = 2;
constexpr int32_t kSelectedOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;
constexpr uint32_t kRefusal = platform::user::MB_OK | platform::user::MB_ICONASTERISK;


HighlightArea& highlight() { return Program().CurrentHighlightArea; }
shell::DiagramInputWindow* window() { return Program().windows.InputWindow; }

// All four edges belong to the rectangle: with 10 to 20 on an axis, 20 is inside and 21 is not.
bool inside(const int32_t (&rect)[4], int32_t x, int32_t y) {
    return rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
}

QString multiCellSymbolName(int32_t symbol) {
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    // The view spans the whole fixed-length field, so the blanks filling it up must be trimmed
    // before the name goes into a message.
    return platform::text::fromCp1252(platform::text::trimBlanks(std::string_view(record.name, sizeof record.name)));
}

// The refusal the cell causes, empty when it may be highlighted.
QString refusalFor(const BlockCell& cell) {
    // The tests below ask which cells are highlighted now, so the selection must already be set
    // when this is called.
    const int32_t symbol = GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column);
    if (ISCELLPARTOFXFMR(symbol) != 0 && ISENTIREXFMRHIGHLIGHTED(cell.rung, cell.side, cell.column) == 0) {
        return "A transformer has been partially selected. To include a transformer, make sure all of the "
               "transformer is in the selected area, including the connecting wires. If you do not want the "
               "transformer included make sure that none of it falls into the selected area.";
    }
    if (symbol != kMultiCellPart) return {};
    const int32_t multiCell = GETMULTICELLSYMBOLIDFROMPOSITION(cell.rung, cell.side, cell.column);
    if (ISENTIREMULTICELLSYMBOLHIGHLIGHTED(multiCell) != 0) return {};
    return "The " + multiCellSymbolName(multiCell) +
           " has been only partially selected. To be included, make sure the entire item is in the selected area.";
}

void computeBothPanes(HighlightArea& area, int32_t withDescriptions) {
    GETHIGHLIGHTEDAREASIZE(0, &area);
    // Both panes get their rectangles whichever one the selection was made in, because hit tests
    // and frames use each pane's own.
    for (const int32_t pane : {0, 1}) shell::CalcHighlightAreaGeometry(pane, area, 1, withDescriptions);
}

void setPanePointer(int32_t pane, int32_t code) { SetHotAreaPointer(window()->DiagramPicture(pane), code); }

void drawFrame(int32_t pane) {
    const QPoint scroll = window()->PaneScroll(pane);
    DRAWCELLHIGHLIGHTFRAME(pane, &highlight(), scroll.x(), scroll.y());
}

// A left press inside the block's own cells: the frame goes back around them
// (and a selected drawing object) before the block is dragged.
void dragFromArea(int32_t pane, QPoint point) {
    HighlightArea& area = highlight();
    // This first draw inverts away the frame at its old outline; the second one, after the
    // rectangles are reset, shows it around the cells. Changing the outline before it would leave
    // the old frame behind.
    drawFrame(pane);
    // An earlier drag may have left the frame away from its cells. Its offsets must go together
    // with the outline, or the new drag would start from a place the frame no longer shows.
    area.rungMoveOffset = 0;
    area.columnMoveOffset = 0;
    for (const int32_t each : {0, 1}) std::copy_n(area.areaRects[each], 4, area.outlineRects[each]);
    const int32_t object = FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(0), GETUBDRAWINGOBJECTS(0), 0,
                                                kSelectedOrContainer, 0);
    // This comes after the plain copy of the cell rectangles, which would otherwise undo the
    // fitting.
    if (object != 0) FitHighlightAreaToObject(pane, area, object);
    setPanePointer(pane, kPointerMove);
    drawFrame(pane);
    DragHighlightedCells(pane, point);
}

void leftPress(int32_t pane, QPoint point, int32_t hit) {
    if (hit == kInsideArea) {
        dragFromArea(pane, point);
    } else if (hit == kInsideOutline) {
        // The outline and offsets are left alone here, so a frame dropped on an occupied place can
        // be dragged on from there.
        setPanePointer(pane, kPointerMove);
        DragHighlightedCells(pane, point);
    } else {
        // A press outside both rectangles gives the block up.
        UnhighlightAll();
        RESETINVALIDXOVERS();
        shell::RedrawDiagram();
    }
    setPanePointer(pane, kPointerNothing);
}

void rightPress(int32_t pane, QPoint point, int32_t hit) {
    const HighlightArea& area = highlight();
    if (hit != 0) {
        // A block whose cells all share the multi-cell value gets that symbol's menu, identified
        // by the block's first cell; mixed blocks get the general one.
        if (DOESHIGHLIGHTEDCELLBLOCKUSESAMESYMBOLPTR(&area) == kMultiCellPart) {
            ShowMultiCellSymbolMenu(GETMULTICELLSYMBOLIDFROMPOSITION(area.firstRung, area.firstSide, area.firstColumn));
        } else {
            ShowDiagramContextMenu(context_commands::kHighlightedAreaMenu, shell::CellInfo{}, pane, 0, 0, 0);
        }
        return;
    }
    // The block is dropped and the picture redrawn before the menu opens, so the menu is for what
    // lies under the pointer and not for the old block.
    UnhighlightAll();
    shell::RedrawDiagram();
    const QPoint scroll = window()->PaneScroll(pane);
    const int32_t symbol = GETMULTICELLSYMBOLIDFROMXY(pane, point.x(), point.y(), scroll.x(), scroll.y());
    if (symbol != 0) ShowMultiCellSymbolMenu(symbol);
    else ShowDiagramContextMenu(context_commands::kEmptyAreaMenu, shell::CellInfo{}, pane, 0, 0, 0);
}

} // namespace block_selection


int32_t HitTestHighlightArea(int32_t pane, const HighlightArea& area, QPoint point, int32_t horizontalScroll,
                             int32_t verticalScroll) {
    if ((pane != 0 && pane != 1) || area.paneInactive[pane] != 0) return 0;
    // The rectangles are in diagram coordinates and the point is in the pane's: x = 50 with a
    // scroll of 200 is tested as 250.
    const int32_t x = point.x() + horizontalScroll, y = point.y() + verticalScroll;
    // The outline is asked first and wins where the two overlap. A hit on the area therefore means
    // a point on the cells that the displaced frame does not cover.
    if (block_selection::inside(area.outlineRects[pane], x, y)) return block_selection::kInsideOutline;
    if (block_selection::inside(area.areaRects[pane], x, y)) return block_selection::kInsideArea;
    return 0;
}

// The answer 1 means a refusal was shown; 0 covers both a good selection and a band that caught no
// cell. A refusal does not clear the highlight here, so that is left to the caller.
int32_t ValidateAreaSelection(int32_t pane, PanePoint first, PanePoint second, int32_t withDescriptions) {
    HighlightArea& area = block_selection::highlight();
    if (SETCELLSINRUBBERBAND(pane, &area, first.x, first.y, second.x, second.y) <= 0) return 0;
    block_selection::computeBothPanes(area, withDescriptions);
    if (block_selection::window() != nullptr) block_selection::window()->SetCutCopyButtonsEnabled(true);
    QString refusal;
    WalkHighlightArea(area, BlockPlace::Moved, [&refusal](const BlockCell& cell) {
        // The walk goes on to the end, but only the first reason is kept, so one message appears
        // however many cells are at fault.
        if (refusal.isEmpty()) refusal = block_selection::refusalFor(cell);
    });
    if (refusal.isEmpty()) return 0;
    shell::AppMsgBox(refusal, block_selection::kRefusal, shell::kDefaultMessageTitle);
    shell::WaitMouseRelease();
    return 1;
}

void SelectMultiCellSymbol(int32_t symbol) {
    PaneRect outline{};
    GETMULTICELLSYMBOLOUTLINERECT(0, symbol, &outline);
    ValidateAreaSelection(0, {outline.left, outline.top}, {outline.right, outline.bottom}, 0);
}

// Unlike ValidateAreaSelection, this neither refuses partly covered items nor enables the cut and
// copy buttons; false means only that no cell was caught.
bool SelectCellBlock(int32_t rung1, int32_t side1, int32_t column1, int32_t rung2, int32_t side2, int32_t column2) {
    // Four cells of three numbers each are passed, so the two corners are given twice; the
    // repetition does not change the box around them.
    const int32_t cells[12] = {rung1, side1, column1, rung2, side2, column2,
                               rung1, side1, column1, rung2, side2, column2};
    PanePoint topLeft{}, bottomRight{};
    GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
    HighlightArea& area = block_selection::highlight();
    // The band's right and bottom edges lie outside it; the box's are inside.
    if (SETCELLSINRUBBERBAND(0, &area, topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1) <= 0) return false;
    block_selection::computeBothPanes(area, 1);
    return true;
}

void UnhighlightCells() {
    RESETALLHIGHLIGHTEDCELLS(&block_selection::highlight());
    // The buttons stay enabled while a drawing object still has its resize flags set, since there
    // is then still something selected.
    if (GETTOTALRESIZEFLAGSSET(GETDRAWINGOBJECTARRAYPTR(0), GETUBDRAWINGOBJECTS(0)) == 0 && block_selection::window() != nullptr) {
        block_selection::window()->SetCutCopyButtonsEnabled(false);
    }
}

// Only the block's record returns to its defaults; the cells' own highlight marks are not touched,
// unlike in UnhighlightCells.
void SizeHighlightAreaTable() { block_selection::highlight() = HighlightArea{}; }

void PressOnHighlightedBlock(int32_t pane, QPoint point, int32_t button, int32_t hit) {
    // Without a set block the rectangles mean nothing, and the press handlers use the window
    // without checking it.
    if ((pane != 0 && pane != 1) || block_selection::highlight().set == 0 || block_selection::window() == nullptr) return;
    shell::ProcessPendingEvents();
    if (button == block_selection::kLeft) block_selection::leftPress(pane, point, hit);
    else if (button == block_selection::kRight) block_selection::rightPress(pane, point, hit);
    shell::WaitMouseRelease();
}

} // namespace editing
