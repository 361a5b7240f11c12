// The own handlers of the context menus: the diagram's cell commands work on
// the cell under the mouse when the menu was opened, its area commands on the
// highlighted block, the documents' commands on the document the menu was
// opened over.

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/view_state.h"
#include "app/editing/edit_step.h"
#include "app/editing/grid_sources.h"
#include "app/editing/object_selection.h"
#include "app/editing/rung_numbers.h"
#include "app/editing/symbol_commands.h"
#include "app/editing/symbol_deleting.h"
#include "app/editing/text_edits.h"
#include "app/editing/wires.h"
#include "app/editing/symbol_dialogs.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/output/print_diagram.h"
#include "app/projects/grid_windows.h"
#include "app/shell/command_handlers.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QScrollBar>

namespace shell::handlers {

using namespace editing;

namespace {

constexpr uint8_t kWireLabelLock = 1;
constexpr int32_t kConnectingLineStyleUndo = 17;
constexpr int32_t kCustomPrint = 1;

const HoverCell& hoverCell() { return Program().hover.Hover; }

} // namespace

const frmPopupMenu& OpenedMenu() { return *Program().windows.PopupMenuWindow; }

void onCell(CellRoutine routine, bool redraw) {
    const HoverCell& cell = hoverCell();
    routine(cell.rung, cell.side, cell.column);
    if (redraw) RedrawDiagram();
}

void fillLine(FillRoutine fill, int32_t end) {
    const HoverCell& cell = hoverCell();
    fill(end, cell.rung, cell.side, cell.column);
}

// One line of the cell solid or dashed; the other keeps its style. The
// engine does not mark this change, so the edit step does.
void lineStyle(int32_t bit, bool dashed) {
    const HoverCell& cell = hoverCell();
    EditStep step;
    LadIndexCell whole{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    whole.lineStyleBits = dashed ? whole.lineStyleBits | 1 << bit : whole.lineStyleBits & ~(1 << bit);
    SETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    step.Changed();
    RedrawDiagram();
}

void clearCell(const CommandItem&) {
    const HoverCell& cell = hoverCell();
    EditStep step;
    ClearCell(cell.rung, cell.side, cell.column);
    step.CellsChanged({{cell.rung, cell.side}});
    RedrawDiagram();
}

void toggleWireLabelLock(const CommandItem&) {
    const HoverCell& cell = hoverCell();
    LadIndexCell whole{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    whole.flags ^= kWireLabelLock;
    SETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    RedrawDiagram();
}

// The in-place text box of the pane the menu was opened in, at its scroll position.
void editDescription(const CommandItem&) {
    const frmPopupMenu& menu = OpenedMenu();
    const frmMain* window = Program().windows.MainWindow;
    const int32_t pane = menu.PRV_Info1;
    if (window == nullptr || pane < 0 || pane > 1) return;
    const HoverCell& cell = hoverCell();
    BeginDescriptionEdit(pane, cell.rung, cell.side, cell.column, window->HScrollWindow[pane]->value(),
                         window->VScrollWindow[pane]->value());
}

// Tests and opens on the cell the menu was opened for.
void wireColours(const CommandItem&) {
    const frmPopupMenu& menu = OpenedMenu();
    const int32_t rung = menu.PRV_Info2;
    const int32_t side = menu.PRV_Info3;
    const int32_t column = menu.PRV_Info4;
    LadIndexCell whole{};
    GETLADINDEX(rung, side, column, &whole);
    if (ISCELLPARTOFXFMR(whole.symbolPointer) != 0) {
        ShowXfmrWireStyles(rung, side, column);
    } else {
        ShowSymbolConnectingLines(rung, side, column);
    }
}

void unselect(const CommandItem&) { UnselectAndRedraw(); }

void areaLineStyle(int32_t dashed) {
    EditStep step(kConnectingLineStyleUndo);
    SETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&Program().CurrentHighlightArea, dashed);
    step.Changed();
    RedrawDiagram();
}

void printArea(const CommandItem&) {
    const HighlightArea& area = Program().CurrentHighlightArea;
    output::PrintDiagram(kCustomPrint, area.firstRung, area.firstRung + area.height - 1, area.firstColumn,
                         area.firstColumn + area.width - 1);
}

void onMenuDocument(document_actions::Action act) { act(OpenedMenu().PRV_Info1); }

} // namespace shell::handlers
