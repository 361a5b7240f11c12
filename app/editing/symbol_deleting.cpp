// Deleting cells: one symbol after its question, a wire cell, or the whole
// highlighted block with the progress window.

#include "app/editing/symbol_deleting.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/documents/links/action_links.h"
#include "app/documents/document_windows.h"
#include "app/editing/assignments.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/edit_step.h"
#include "app/editing/highlight_area.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

namespace editing {

using shell::Program;

namespace deleting {

using namespace platform::user;

// Deletes single cells or the highlighted block, choosing the engine call by what each cell holds.
// Confirmed deletions ask first, then pass through DeleteSymbolAt, which releases a cell's
// relations and links before erasing it. A block is walked cell by cell through deleteBlockCell,
// and the shared tables and pictures are refreshed once at the end. DeleteSelection adds the busy
// pointer, the undo step, the multi-cell symbols and the drawing objects. The negative cell values
// below mark cells that hold no ordinary symbol number.
constexpr int32_t kWireCell = -1;
constexpr int32_t kTransformerEndA = -2;
constexpr int32_t kTransformerEndB = -3;
constexpr int32_t kMultiCellPart = -4;
constexpr int32_t kPowerPointCell = 1;
constexpr int32_t kTransformerMiddle = 2;
constexpr int32_t kCommonPointClass = 6;
constexpr int32_t kSwitchClassType = 2;
constexpr int32_t kWorkbook = 2;
constexpr int32_t kDeleteLinks = 4;
constexpr int32_t kDeleteUndo = 1;
constexpr int32_t kAnyDocument = 0;
constexpr float kProgressMinimum = 0.5f;  // seconds
constexpr uint32_t kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

// The words of the question for a parent of the class: what it is, and what is assigned to it.
struct ParentWords {
    int32_t group;
    const char* symbol;
    const char* assigned;
};
constexpr ParentWords kParentWords[] = {
    {14, "relay", "contact"},
    {5, "pushbutton control head", "contact"},
    {3, "multi-position switch control head", "contact"},
    {13, "motor", "switch"},
    {22, "phase loss monitor", "contact"},
};

QString className(int32_t symbolClass) {
    ClassStructure record{};
    GETCLASSSTRUCTURE(symbolClass, &record);
    // The name is a fixed-width field, so it is read at its full size and trimmed, without relying
    // on a terminator.
    return platform::text::fromCp1252(std::string_view(record.name, sizeof(record.name))).trimmed().toLower();
}

QString deleteQuestion(int32_t rung, int32_t side, int32_t column, int32_t symbolClass) {
    QString symbol = className(symbolClass);
    QString assigned = "switch";
    // The first matching group wins. A class outside the table keeps its own lower-case name and
    // the word "switch".
    for (const ParentWords& words : kParentWords) {
        if (ISSYMBOLACLASSOF(words.group, symbolClass) != 0) {
            symbol = words.symbol;
            assigned = words.assigned;
            break;
        }
    }
    // One assignment gives "This relay has one contact assigned to it"; three give "This relay has
    // multiple contacts assigned to it".
    const bool one = GETTOTALASSIGNMENTS(rung, side, column) == 1;
    const QString count = one ? "one" : "multiple";
    if (!one) assigned += "s";
    return "This " + symbol + " has " + count + " " + assigned + " assigned to it. Do you still wish to delete it?";
}

// Takes the cell out of the assignment, common-point and switch-group tables.
void releaseRelations(int32_t rung, int32_t side, int32_t column, int32_t symbolClass, int32_t classType) {
    const int32_t pointer = GETLADINDEXASSIGNMENTPTR(rung, side, column);
    // A negative pointer marks a member, which leaves its group alone. A positive one marks a
    // parent, whose whole group is detached, unless the cell is a common point with its own table.
    // Zero means there is nothing to release.
    if (pointer < 0) RemoveFromAssignment(rung, side, column);
    else if (pointer > 0 && symbolClass == kCommonPointClass) DELETECOMMONPOINTGROUPMEMBER(rung, side, column);
    else if (pointer > 0) DetachAssignmentGroup(rung, side, column);
    // Switches carry a second pointer for their switch group, independent of the first, so it is
    // checked whatever happened above.
    if (classType == kSwitchClassType && GETLADINDEXASSIGNMENT2PTR(rung, side, column) > 0) {
        DELETESWITCHGROUPMEMBER(rung, side, column);
    }
}

// Any symbol a panel button acts on: the class groups that would name the
// operable classes leave switches and push buttons out.
void releasePanelButtons(int32_t rung, int32_t side, int32_t column) {
    if (ISASSIGNEDTOPANELBUTTON(rung, side, column) != 0) DELETEPANELBUTTONASSIGNMENTS(rung, side, column);
}

// A wire or a transformer's end cell: no symbol of its own to delete.
bool holdsNoSymbol(int32_t symbol) {
    return symbol == kWireCell || symbol == kTransformerEndA || symbol == kTransformerEndB;
}

void eraseCell(int32_t rung, int32_t side, int32_t column) {
    ERASECELLSTRUCTURE(rung, side, column);
    // The line bits are set again after the erase because they have to describe the now empty
    // cell.
    SETSYMBOLLINESHORTBITS(rung, side, column);
}

bool askOutsideAssignments(const HighlightArea& area) {
    // The question appears only when an assigned contact or switch lies outside the area;
    // otherwise the deletion goes ahead unasked.
    if (ISCHILDNOTHIGHLIGHTED(&area) == 0) return true;
    return shell::AppMsgBox(
               "One or more items in the highlighted area have contacts or switches assigned to them "
               "which are not in the highlighted area. If you continue, the assignments to these "
               "contacts or switches which are outside the highlighted area will be deleted. Do you "
               "still wish to continue?",
               kQuestion, shell::kDefaultMessageTitle) == IDYES;
}

std::unique_ptr<shell::ProgressWindow> showDeleteProgress() { return shell::ShowWorkProgress("Deleting..."); }

// What the block's walk does with one cell.
void deleteBlockCell(const BlockCell& cell) {
    const int32_t symbol = GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column);
    if (symbol == kPowerPointCell) {
        int32_t entry = 0, set = 0, terminal = 0;
        // One terminal stands for its whole power-point set, so the set number is looked up and
        // the entire set deleted.
        GETPOWERPOINTNUMBER(cell.rung, cell.side, cell.column, &entry, &set, &terminal);
        DELETEPOWERPOINTSET(set, -1);
    } else if (const int32_t part = ISCELLPARTOFXFMR(symbol); part != 0) {
        // A transformer covers several cells but is deleted only from its middle one. The walk
        // passes over its other cells, so the engine is asked once per transformer.
        if (part == kTransformerMiddle) DELETEXFMR(cell.rung, cell.side, cell.column, nullptr);
    } else if (symbol == kWireCell) {
        ClearCell(cell.rung, cell.side, cell.column);
    } else {
        DeleteSymbolAt(cell.rung, cell.side, cell.column);
    }
}

// The block's cells deleted, without the question. The progress window
// stays for its minimum on the engine's clock; a clock that stands still (as
// a test's may) lets it go after the minimum of real time.
void deleteBlockCells(HighlightArea& area, bool showProgress) {
    const float start = TIMERDLL(nullptr);
    QElapsedTimer shown;
    shown.start();
    std::unique_ptr<shell::ProgressWindow> progress = showProgress ? showDeleteProgress() : nullptr;
    // At least 1, so that an area with no rows cannot cause a division by zero. With four rows,
    // the first shows 25 percent and the last 100.
    const float rows = static_cast<float>(std::max(area.rows, 1));
    WalkHighlightArea(area, BlockPlace::AsSelected, [&](const BlockCell& cell) {
        if (progress) progress->SetCurrentValue(static_cast<float>(cell.row + 1) / rows * 100, 0);
        deleteBlockCell(cell);
    });
    // The highlight is dropped only after the walk, which still needs the area.
    area.set = 0;
    if (progress) {
        shell::WaitProcessingEventsSince(start, kProgressMinimum,
                                         [&shown] { return shown.elapsed() >= kProgressMinimum * 1000; });
        // The window is hidden and pending events are handled before it is destroyed, so its
        // disappearance is painted before the refreshes below.
        progress->SetFormVisible(false, 0, nullptr);
        shell::ProcessPendingEvents();
        progress.reset();
    }
    // These cover the whole diagram, so they run once after the last cell and not for each deleted
    // one.
    RESETINVALIDXOVERS();
    RefreshRungUsage(0, 0);
    RefreshMultiCellSymbolPictures();
}

bool documentHasFocus() {
    return documents::DocumentIndexFromHwnd(static_cast<int32_t>(shell::FocusedWindowHandle()), kAnyDocument) >= 0;
}

// Holds the wait pointer for its own lifetime, so every way out of the function, including an
// early return, restores it. Copying is barred because a copy would restore the pointer twice.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace deleting

void ConfirmDeleteSymbol(int32_t rung, int32_t side, int32_t column) {
    const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
    // Wires, transformer ends and parts of multi-cell symbols have negative values and are not
    // deleted here.
    if (symbol < 0) return;
    const int32_t symbolClass = GETLADSYMBOLCLASS(symbol);
    // Only a parent, with a positive pointer, brings up the question. A contact or a common point
    // is deleted without asking.
    const bool parent = GETLADINDEXASSIGNMENTPTR(rung, side, column) > 0 && symbolClass != deleting::kCommonPointClass;
    if (parent && shell::AppMsgBox(deleting::deleteQuestion(rung, side, column, symbolClass), deleting::kQuestion,
                                   shell::kDefaultMessageTitle) != platform::user::IDYES) {
        RefreshRungUsage(rung, side);
        RefreshMultiCellSymbolPictures();
        return;
    }
    EditStep step;
    DeleteSymbolAt(rung, side, column);
    step.CellsChanged({{rung, side}});
}

void DeleteSymbolAt(int32_t rung, int32_t side, int32_t column) {
    const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
    if (deleting::holdsNoSymbol(symbol)) return;
    const int32_t symbolClass = symbol > 0 ? GETLADSYMBOLCLASS(symbol) : 0;
    // Relations and links go first, because they are found through pointers stored in the cell
    // that eraseCell is about to clear.
    deleting::releaseRelations(rung, side, column, symbolClass, symbol > 0 ? GETLADSYMBOLCLASSTYPE(symbol) : 0);
    deleting::releasePanelButtons(rung, side, column);
    documents::UpdateDocumentActionLinks(deleting::kWorkbook, deleting::kDeleteLinks, rung, side, column, 0, 0, 0);
    if (symbol != deleting::kMultiCellPart) DELETEALLCELLTEXT(rung, side, column);
    deleting::eraseCell(rung, side, column);
    // The neighbours' connecting lines depend on this cell, so they are worked out again once it
    // is empty.
    SETADJOININGSYMBOLLINESHORTBITS(rung, side, column);
    // Asked after the erase, so this cell no longer counts as a user. The symbol's data goes only
    // when no other cell still refers to it.
    if (symbol != deleting::kMultiCellPart && SYMBOLPTREXIST(symbol) == 0) DELETEDATAINLADARRAYS(symbol);
}

void ClearCell(int32_t rung, int32_t side, int32_t column) {
    DELETEALLCELLTEXT(rung, side, column);
    deleting::eraseCell(rung, side, column);
}

int32_t DeleteHighlightedArea(HighlightArea& area, bool showProgress) {
    // Returns -1 when the user declines, with nothing deleted. This function opens no edit step
    // and leaves multi-cell symbols alone, so both are up to the caller.
    if (!deleting::askOutsideAssignments(area)) return -1;
    deleting::deleteBlockCells(area, showProgress);
    return 0;
}

void DeleteSelection() {
    // The Delete key belongs to a focused document window, and other main views have no diagram
    // selection to act on.
    if (Program().views.MainView != 0 || deleting::documentHasFocus()) return;
    const deleting::BusyPointer busy;
    EditStep step(deleting::kDeleteUndo);
    HighlightArea& area = Program().CurrentHighlightArea;
    if (area.set != 0) {
        // Asked before anything goes, so that No leaves the multi-cell symbols too.
        if (!deleting::askOutsideAssignments(area)) return;
        DELETEHIGHLIGHTEDMULTICELLSYMBOLS();
        deleting::deleteBlockCells(area, true);
        step.Changed();
    }
    // Reached without a highlighted area too, so selected drawing objects can be deleted on their
    // own. Answering No above keeps them as well.
    DeleteSelectedDrawingObjects();
    shell::RedrawDiagram();
    if (shell::DiagramInputWindow* window = Program().windows.InputWindow) window->SetCutCopyButtonsEnabled(false);
}

void DeleteSelectionCommand() { DeleteSelection(); }

void ConfirmDeleteMultiCellSymbol(int32_t symbol) {
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    const QString name = platform::text::fromCp1252(std::string_view(record.name, sizeof(record.name))).trimmed();
    if (shell::AppMsgBox("Are you sure you want to delete the " + name + "?", deleting::kQuestion,
                         shell::kDefaultMessageTitle) == platform::user::IDYES) {
        // The symbol number only supplied the name for the question. What is deleted is the
        // current selection, so the symbol must already be selected, as ShowMultiCellSymbolMenu
        // does.
        DeleteSelection();
    }
    shell::WaitMouseRelease();
}

}  // namespace editing
