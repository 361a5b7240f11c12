// The press dispatch of design mode: the drawing layer first, then the
// multi-cell symbols, then the part of the cell under the pointer, each
// handing the press to the operation it starts.

#include "app/editing/drawing_layer_press.h"
#include "app/base/command_ids.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/drawing_object_drags.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/mouse_down.h"

#include "app/base/cell_sides.h"
#include "app/base/events.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_messages.h"
#include "app/base/tool_windows.h"
#include "app/editing/block_moving.h"
#include "app/editing/block_selection.h"
#include "app/editing/edit_locks.h"
#include "app/editing/edit_step.h"
#include "app/base/editing_mode.h"
#include "app/editing/context_menus.h"
#include "app/editing/grid_sources.h"
#include "app/editing/hover_info.h"
#include "app/editing/text_edits.h"
#include "app/editing/input_poll.h"
#include "app/editing/object_selection.h"
#include "app/editing/rubber_band.h"
#include "app/editing/rung_numbers.h"
#include "app/editing/symbol_commands.h"
#include "app/editing/symbol_deleting.h"
#include "app/editing/symbol_moving.h"
#include "app/editing/symbol_placing.h"
#include "app/editing/wires.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QWidget>
#include <cstdlib>

namespace editing {
namespace press_dispatch {

using namespace context_commands;
using shell::Program;

// One press is captured as a Press value, and the handlers work from that snapshot. A pressTakenBy
// function that returns true ends the dispatch, while false lets the next layer look at the same
// point, so the order of the calls decides what wins where things overlap. For grid cells the hit
// test fills a GridCell, and pressOnCell adds the packed contents before the left and right
// branches read them. The selection is not kept here: it lives in the status of the drawing
// objects and in CurrentHighlightArea, which the handlers search again after each change. Cell
// edits are made while an EditStep is alive and reported to it through CellsChanged.
constexpr int32_t kLeft = 1;
constexpr int32_t kRight = 2;
constexpr int32_t kDiagramObjects = 0;
constexpr int32_t kMultiCellObjects = 1;
constexpr int32_t kWidthFactor = 9;
// Masks of object status bits.
constexpr int32_t kAnySelectedStatus = tr10::kObjectSelectedWithHandles | tr10::kObjectOneOfSeveralSelected;
// Leaves out kObjectOneOfSeveralSelected, so a search with this mask finds either the single
// selected object or the container of a group, not a member of the group.
constexpr int32_t kHandlesOrContainer = tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer;
constexpr int32_t kLockedObjectBit = 1;
// Bit 1 of a connecting-line byte: only a stub drawn for a neighbour.
constexpr uint8_t kStubOnly = 0x02;
constexpr int32_t kTransformerMiddle = 2;
constexpr int32_t kContactLocationClass = 13;
constexpr int32_t kBandLimit = 32767;

// GETHOTAREA writes these numbers straight into GridCell::hot, so they cannot be renumbered here
// alone. The value 6 has no name; it would still count as a cell part, because only 0 means none,
// and would end in the default branches.
enum HotArea : int32_t {
    kNoPart = 0, kSymbolArea = 1, kDescriptionBox = 2, kLeftTopTerminal = 3, kRightBottomTerminal = 4,
    kWireNumberBox = 5, kLeftTopLine = 7, kRightBottomLine = 8, kCrossover = 9, kPowerPoint = 10, kTransformer = 11,
};

// The scroll position is read once at the start, so the hit tests and the text editors of one
// press use the same offset.
struct Press {
    int32_t pane = 0;
    QPoint point;
    int32_t button = 0;
    bool shift = false;
    QPoint scroll;
};

// A default GridCell means that no part was hit. The packed contents stay zero until pressOnCell
// loads them, so do not test them earlier.
struct GridCell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t hot = kNoPart;
    LadIndexCellShort packed{};
};

// Dereferences without a test, so it may be called only after DiagramMouseDown has found
// InputWindow to be set.
shell::DiagramInputWindow& paneWindow() { return *Program().windows.InputWindow; }
HighlightArea& highlight() { return Program().CurrentHighlightArea; }
bool highlighted() { return highlight().set != 0; }

// The callers take 0 to mean that no object has the status; object numbers start at 1.
int32_t findObjectWithStatus(int32_t mask) {
    return FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(kDiagramObjects), GETUBDRAWINGOBJECTS(kDiagramObjects), 0,
                                mask, 0);
}

DrawingObject readObject(int32_t object) {
    DrawingObject record{};
    GETDRAWINGOBJECTSTRUCTURE(kDiagramObjects, object, &record);
    return record;
}

bool layerEditable(int32_t shown, int32_t locked) { return shown != 0 && locked == 0; }
bool drawingLayerEditable() { return layerEditable(GETGLBDISPLAYDRAWINGLAYER(), GETGLBDISPLAYDRAWINGLAYERLOCK()); }
bool gridLayerEditable() { return layerEditable(GETGLBDISPLAYGRIDLAYER(), GETGLBDISPLAYGRIDLAYERLOCK()); }

void showOptionsWindow() { ShowDrawingToolOptions(1, -1, -1); }

// Moves the selection from the object; a completed move is its own undoable edit.
void moveObjects(const Press& press, int32_t object) {
    SetHotAreaPointer(paneWindow().DiagramPicture(press.pane), kPointerMove);
    if (Program().views.SplitMode != 0) shell::RedrawDiagram();
    QPoint point = press.point;
    DragDrawingObjects(press.pane, object, point, GETSNAPGRIDENABLED());
}

// The container stands for the whole group, so a plain press moves the members together unless the
// selection counts as locked. With Shift the press only changes the selection: a highlighted cell
// block gets its outline stretched around the group and nothing moves.
void pressOnGroup(const Press& press, int32_t container) {
    showOptionsWindow();
    if (press.shift) {
        if (highlighted()) FitHighlightAreaToObject(press.pane, highlight(), container);
        shell::RedrawDiagram();
    } else if (GETDOHIGHLIGHTEDOBJECTSLOCKED() != 0) {
        shell::RedrawDiagram();
    } else {
        moveObjects(press, container);
    }
}

void shiftPressOnObject(const Press& press) {
    // The Shift press may just have taken the last object out of the selection, so finding none is
    // normal and leaves only the redraw.
    const int32_t selected = findObjectWithStatus(tr10::kObjectSelectedWithHandles);
    if (selected != 0) {
        // FitHighlightAreaToObject reads the object's coordinates, so they must first be worked
        // out for this pane.
        SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(press.pane, selected);
        if (highlighted()) FitHighlightAreaToObject(press.pane, highlight(), selected);
        else showOptionsWindow();
    }
    shell::RedrawDiagram();
}

void plainPressOnObject(const Press& press, int32_t id) {
    // The sign of the id carries meaning and the magnitude is the object number. For a left press
    // on text box 7, an id of -7 opens its text for editing, while 7 moves the box.
    const int32_t object = std::abs(id);
    const DrawingObject record = readObject(object);
    const bool locked = (record.optionBits & kLockedObjectBit) != 0;
    if (press.button == kLeft && record.kind == tr10::kObjectTextBox && id < 0) {
        SETSNAPGRIDVISIBLE(0);
        shell::RedrawDiagram();
        RefreshDrawingToolOptions(0);
        if (!locked) {
            BeginTextBoxEdit(press.pane, kDiagramObjects, object, press.scroll.x(), press.scroll.y(),
                             GETSCREENZOOMVALUE(press.pane));
        }
        shell::ProcessPendingEvents();
    } else if (press.button == kLeft) {
        showOptionsWindow();
        // A locked object can still be selected and shows its options, but it is not dragged.
        if (locked) shell::RedrawDiagram();
        else moveObjects(press, object);
    } else if (press.button == kRight) {
        showOptionsWindow();
        shell::RedrawDiagram();
    }
}

// Step 4: a press on a drawing object updates the selection and acts on it.
void pressOnObject(const Press& press, int32_t id) {
    // Read before SETDORESIZEHANDLES, which changes the selection and is passed the lock state
    // from before this press.
    const int32_t lockedBefore = GETDOHIGHLIGHTEDOBJECTSLOCKED();
    if (!highlighted() && GETSNAPGRIDENABLED() != 0) SETSNAPGRIDVISIBLE(1);
    if (SETDORESIZEHANDLES(press.pane, id, press.shift ? 1 : 0, press.button, lockedBefore) == -1) {
        UnhighlightDrawingObjects();
    }
    // The buttons are switched off only when neither objects nor cells are selected; a highlighted
    // cell block keeps them as they are.
    if (findObjectWithStatus(kAnySelectedStatus) != 0) paneWindow().SetCutCopyButtonsEnabled(true);
    else if (!highlighted()) paneWindow().SetCutCopyButtonsEnabled(false);
    // The group is tested before Shift and before the single object, because once a container
    // exists the press concerns the group, whichever member was hit.
    const int32_t container = findObjectWithStatus(tr10::kObjectGroupContainer);
    if (container != 0) pressOnGroup(press, container);
    else if (press.shift) shiftPressOnObject(press);
    else plainPressOnObject(press, id);
    shell::WaitForRelease();
}

// Steps 3 to 5: true when the press was the drawing layer's.
bool pressTakenByDrawingLayer(const Press& press) {
    // A hidden or locked drawing layer lets the press through to the grid, even with Shift held.
    if (!drawingLayerEditable()) return false;
    const int32_t id = GETDRAWINGOBJECTID(press.pane, paneWindow().ScratchDeviceContext(), press.point.x(),
                                          press.point.y(), press.scroll.x(), press.scroll.y(),
                                          GETSCREENZOOMVALUE(press.pane), kWidthFactor);
    if (id != 0) {
        pressOnObject(press, id);
        return true;
    }
    // A press beside the objects drops their selection but is not used up: false lets the same
    // press go on to the cells. While a cell block is highlighted the object selection is left
    // alone here.
    if (!highlighted() && findObjectWithStatus(kHandlesOrContainer) != 0) {
        UnhighlightDrawingObjects();
        shell::RedrawDiagram();
        SetCrosshairCursor();
        return false;
    }
    // With no object hit and no selection dropped, a Shift press ends here and does not reach the
    // cells; a plain press goes on.
    if (!press.shift) return false;
    shell::WaitForRelease();
    return true;
}

// Step 6: true when the press was on a multi-cell symbol.
bool pressTakenByMultiCellSymbol(const Press& press) {
    const int32_t symbol =
        GETMULTICELLSYMBOLIDFROMXY(press.pane, press.point.x(), press.point.y(), press.scroll.x(), press.scroll.y());
    if (symbol == 0) return false;
    // The middle button opens the menu too, since the test is for anything but the left button.
    if (press.button != kLeft) {
        ShowMultiCellSymbolMenu(symbol);
        return true;
    }
    // A text box inside the symbol wins over dragging, so the symbol can be moved only from a
    // point outside its text boxes.
    const int32_t box = GETMULTICELLSYMBOLTEXTBOXID(press.pane, symbol, press.point.x(), press.point.y(),
                                                    press.scroll.x(), press.scroll.y());
    if (box != 0) {
        SETDRAWINGOBJECTSTATUS(kMultiCellObjects, box, tr10::kObjectTextBeingEdited);
        BeginTextBoxEdit(press.pane, kMultiCellObjects, box, press.scroll.x(), press.scroll.y(), 1.0f);
        return true;
    }
    // The symbol has to be selected first, because DragHighlightedCells is given no symbol and
    // works on the highlighted cells.
    SelectMultiCellSymbol(symbol);
    shell::RedrawDiagram();
    DragHighlightedCells(press.pane, press.point);
    return true;
}

// Step 7: the cell part under the point; none while the grid cannot be edited.
GridCell cellUnderPress(const Press& press) {
    GridCell cell;
    // With the grid layer hidden or locked, hot stays kNoPart and the press is handled as one
    // outside the cells. That still allows a band around drawing objects and the menu of the empty
    // area.
    if (gridLayerEditable()) {
        PaneRect box{};
        GETHOTAREA(paneWindow().WindowHandle(paneWindow().DiagramPicture(press.pane)), press.pane, 0, &cell.rung,
                   &cell.side, &cell.column, &cell.hot, &box, press.scroll.x(), press.scroll.y());
    }
    SetHoverCell(press.pane, cell.rung, cell.side, cell.column, cell.hot);
    return cell;
}

// A click meant to place the symbol that was current before another running
// copy removed it from the library.
void tellOfRemovedSymbol(const QString& name) {
    if (name.isEmpty()) return;
    shell::ShowLibraryWarning("'" + name + "' was removed from the library '" + shell::CurrentLibraryName().trimmed() +
                              "' in another Trellisande window, so there is nothing to place. Choose another symbol "
                              "in the Symbol Library window.");
}

void placeOrDragInSymbolArea(const Press& press, const GridCell& cell) {
    const int32_t symbol = cell.packed.symbolPointer;
    // A positive pointer or -1 is dragged and 0 is filled from the library. Other negative values
    // pass this test by and then return at the next one without any change.
    if (symbol > 0 || symbol == -1) {
        int32_t rung = 0, side = 0, column = 0;
        EditStep step;
        // Only a result of 1 is reported as a change. Both the source and the target are named,
        // since the symbol leaves one cell and enters another.
        if (DragSymbol(press.pane, cell.rung, cell.side, cell.column, rung, side, column) == 1) {
            step.CellsChanged({{cell.rung, cell.side}, {rung, side}});
        }
        return;
    }
    const shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary;
    if (symbol != 0 || library == nullptr) return;
    if (library->CurrentLibrarySymbol() <= 0) {
        tellOfRemovedSymbol(library->RemovedCurrentSymbol());
        return;
    }
    EditStep step;
    PlaceSymbol(cell.rung, cell.side, cell.column, 0, 1);
    // PlaceSymbol's outcome is judged by reading the cell again: a pointer that is still 0 means
    // nothing was placed, so no change is reported.
    if (GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column) != 0) step.CellsChanged({{cell.rung, cell.side}});
}

void drawWireOnLine(const GridCell& cell, uint8_t line) {
    // A wire needs a cell without a symbol and a line that is not a stub. A line byte of 0x01
    // passes the bit test, while 0x02 and 0x03 are refused.
    if ((line & kStubOnly) != 0 || cell.packed.symbolPointer != 0) return;
    EditStep step;
    SetCellLines(cell.rung, cell.side, cell.column, 1, -1, 0);
    step.CellsChanged({{cell.rung, cell.side}});
}

// Step 9: a left press on a cell part.
void leftPressOnCell(const Press& press, const GridCell& cell) {
    const LadIndexCellShort& packed = cell.packed;
    switch (cell.hot) {
    case kSymbolArea: placeOrDragInSymbolArea(press, cell); break;
    case kLeftTopLine: drawWireOnLine(cell, packed.leftTopLine); break;
    case kRightBottomLine: drawWireOnLine(cell, packed.rightBottomLine); break;
    case kDescriptionBox:
    case kWireNumberBox:
        // A negative index leaves nothing to edit; 0 is accepted. The terminal texts below follow
        // the same rule.
        if (packed.descriptionText >= 0) {
            BeginDescriptionEdit(press.pane, cell.rung, cell.side, cell.column, press.scroll.x(), press.scroll.y());
        }
        break;
    case kLeftTopTerminal:
    case kRightBottomTerminal: {
        const int16_t text = cell.hot == kLeftTopTerminal ? packed.leftTopTerminalIdText : packed.rightBottomTerminalIdText;
        if (text >= 0) {
            BeginTerminalIdEdit(press.pane, cell.rung, cell.side, cell.column, cell.hot, press.scroll.x(),
                                press.scroll.y());
        }
        break;
    }
    case kCrossover: CycleCrossoverMark(cell.rung, cell.column); break;
    case kPowerPoint: MovePowerPoint(press.pane, cell.rung, cell.side, cell.column); break;
    case kTransformer:
        // Only the middle part of a transformer works as a handle; a press on its other parts just
        // redraws.
        if (ISCELLPARTOFXFMR(packed.symbolPointer) == kTransformerMiddle) {
            MoveTransformer(press.pane, cell.rung, cell.side, cell.column);
        }
        break;
    default: break;
    }
    shell::RedrawDiagram();
}

void openMenu(int32_t menu, const GridCell& cell, int32_t windowOrDocument) {
    // The menu reads the shared MenuCellInfo, which pressOnCell must have refreshed for this cell
    // before a cell menu opens.
    ShowDiagramContextMenu(menu, Program().hover.MenuCellInfo, windowOrDocument, cell.rung, cell.side, cell.column);
}

// The right press on an empty cell: the library window offers a symbol for it.
// False when the window is already shown: the press is then over at once.
bool offerLibraryForCell(const GridCell& cell) {
    shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary;
    // Without a library window there is nothing to show, but the press still counts as unfinished,
    // so the caller waits for the release.
    if (library == nullptr) return true;
    library->ForgetPressedSymbol();
    if (library->LibraryWindow()->isVisible()) return false;
    // The cell is stored before the window appears, so that the window already knows which cell to
    // fill when a symbol is chosen.
    library->RememberCellToFill(cell.rung, cell.side, cell.column);
    shell::ShowSymbolLibrary(true);
    return true;
}

void rightPressOnSymbolArea(const Press& press, const GridCell& cell) {
    const shell::CellInfo& info = Program().hover.MenuCellInfo;
    const int32_t symbol = cell.packed.symbolPointer;
    if (symbol > 0 && info.classType == kRungNumberClassType) {
        openMenu(kRungNumberMenu, cell, press.pane);
    } else if (symbol > 0 && info.classType == kContactLocationClass) {
        openMenu(kContactLocationMenu, cell, press.pane);
    } else if (symbol > 0) {
        openMenu(kSymbolMenu, cell, press.pane);
        // Must follow the menu, because the command to run is taken from ContextCommandParameter.
        ExecuteSymbolCommand(Program().menus.ContextCommandParameter, press.pane, cell.rung, cell.side, cell.column,
                             cell.packed, info.frame, info.classType, info.symbolClass);
    } else if (symbol < 0 && cell.packed.enabled != 0) {
        // A negative pointer in an enabled cell gets no menu: the right press clears the cell at
        // once, as one edit step.
        EditStep step;
        ClearCell(cell.rung, cell.side, cell.column);
        step.CellsChanged({{cell.rung, cell.side}});
        shell::RedrawDiagram();
    }
}

void openLineMenu(const GridCell& cell, uint8_t line, int32_t rungMenu, int32_t columnMenu, int32_t pane) {
    if ((line & kStubOnly) != 0) return;
    // One hot area serves both directions: a left line on the rung side is a top line on the other
    // side, so the side picks the menu.
    openMenu(cell.side == shell::kRungSide ? rungMenu : columnMenu, cell, pane);
}

// Step 10: a right press on a cell part; false when the press is over without a wait.
bool rightPressOnCell(const Press& press, const GridCell& cell) {
    switch (cell.hot) {
    case kSymbolArea:
        // This is the one case that can return false; the other parts always end in the wait for
        // the release.
        if (cell.packed.symbolPointer == 0) return offerLibraryForCell(cell);
        rightPressOnSymbolArea(press, cell);
        break;
    case kDescriptionBox: openMenu(kDescriptionMenu, cell, press.pane); break;
    case kWireNumberBox: openMenu(kWireNumberMenu, cell, press.pane); break;
    case kLeftTopLine:
        openLineMenu(cell, cell.packed.leftTopLine, kRungLeftLineMenu, kColumnTopLineMenu, press.pane);
        break;
    case kRightBottomLine:
        openLineMenu(cell, cell.packed.rightBottomLine, kRungRightLineMenu, kColumnBottomLineMenu, press.pane);
        break;
    case kPowerPoint: openMenu(kPowerPointMenu, cell, press.pane); break;
    case kTransformer: openMenu(kTransformerMenu, cell, press.pane); break;
    default: break;
    }
    return true;
}

// Steps 8 to 11.
void pressOnCell(const Press& press, GridCell& cell) {
    // Refreshed before the branches run, since the right press picks its menu by this class type
    // and the menus are handed the same record.
    Program().hover.MenuCellInfo = GetCellInfo(cell.rung, cell.side, cell.column);
    Program().hover.SymbolIconKind = 0;
    shell::ProcessPendingEvents();
    LadIndexCell whole{};
    // The cell is read after the pending events have run, so the branches see its contents as
    // those events left them.
    GETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    // If the cell cannot be packed, the zeroed record stands in, and its symbolPointer of 0 reads
    // as a cell without a symbol.
    cell.packed = shell::PackLadderCell(whole).value_or(LadIndexCellShort{});
    if (press.button == kLeft) {
        leftPressOnCell(press, cell);
    } else if (press.button == kRight && !rightPressOnCell(press, cell)) {
        // Leaves without RESETINVALIDXOVERS and without waiting for the release, both of which the
        // other presses on a cell go through.
        return;
    }
    RESETINVALIDXOVERS();
    shell::WaitForRelease();
}

// Step 12: a left press outside every cell part draws a band that selects cells, objects or both.
void selectInBand(const Press& press) {
    PanePoint first{}, second{};
    TrackRubberBand(press.pane, 0, press.point, 1, 0, 0, kBandLimit, kBandLimit, first, second);
    const int32_t cells = gridLayerEditable() ? GETTOTALCELLSINRUBBERBAND(press.pane, &first, &second) : 0;
    // A nonzero result rejects the area: cells and objects both lose their selection and the
    // objects in the band are not looked at.
    if (cells > 0 && ValidateAreaSelection(press.pane, first, second, 1) != 0) {
        UnhighlightAll();
        shell::RedrawDiagram();
        return;
    }
    // Both counts stay 0 when the drawing layer cannot be edited, so neither branch below runs.
    int32_t unlocked = 0, locked = 0;
    if (drawingLayerEditable()) GETTOTALOBJECTSINRUBBERBAND(press.pane, &first, &second, 1, &unlocked, &locked);
    if (unlocked > 0 && cells > 0) {
        SelectObjectsInRubberBand(press.pane, first, second, 1);
        ShowDrawingToolOptions(0, -1, -1);
        const int32_t object = findObjectWithStatus(kHandlesOrContainer);
        // Each pane has its own rectangles, so the object's coordinates are worked out for a pane
        // just before the outline is fitted there.
        for (const int32_t pane : {0, 1}) {
            SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane, object);
            FitHighlightAreaToObject(pane, highlight(), object);
        }
    } else if (cells == 0 && unlocked + locked > 0) {
        // Locked objects are skipped only in a mixed band. With 3 unlocked and 2 locked the flag
        // is 1; with 0 and 2 it is 0, so a band around locked objects alone can still select them.
        SelectObjectsInRubberBand(press.pane, first, second, unlocked > 0 && locked > 0 ? 1 : 0);
        if (GETSNAPGRIDENABLED() != 0) SETSNAPGRIDVISIBLE(1);
        showOptionsWindow();
    }
    shell::RedrawDiagram();
}

void pressOutsideCells(const Press& press) {
    // The middle button does nothing here.
    if (press.button == kLeft) selectInBand(press);
    else if (press.button == kRight) openMenu(kEmptyAreaMenu, GridCell{}, press.pane);
}

} // namespace press_dispatch

using namespace press_dispatch;

void DiagramMouseDown(int32_t pane, QPoint point, int32_t button, bool shift) {
    if (pane != 0 && pane != 1) return;
    if (EditLocked(kNoLayer) || Program().windows.InputWindow == nullptr) return;
    shell::ProcessPendingEvents();
    // The scroll position is taken after the pending events, which may still have scrolled the
    // pane.
    const Press press{pane, point, button, shift, paneWindow().PaneScroll(pane)};
    // Cleared first, so a press that the drawing layer or a multi-cell symbol takes does not leave
    // the previous hover cell standing.
    SetHoverCell(pane, 0, 0, 0, 0);
    if (pressTakenByDrawingLayer(press)) return;
    if (gridLayerEditable() && pressTakenByMultiCellSymbol(press)) return;
    GridCell cell = cellUnderPress(press);
    if (cell.hot != kNoPart) pressOnCell(press, cell);
    else pressOutsideCells(press);
}

} // namespace editing
