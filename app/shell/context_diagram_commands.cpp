// The diagram's context menus: the connecting-line, cell, transformer,
// power-point, highlighted-area, empty-area, rung-number and contact-location
// menus. The cell commands work on the cell under the mouse when the menu
// was opened; the area commands on the highlighted block; the items that do
// a main command (the clipboard, templates, splits) fire its id through the
// main dispatch.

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
#include "app/shell/command_dispatch.h"
#include "app/shell/context_dispatch.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QScrollBar>

namespace shell {
namespace {

using namespace editing;

constexpr int32_t kLeftTopDashedBit = 4;
constexpr int32_t kRightBottomDashedBit = 5;
constexpr uint8_t kWireLabelLock = 1;
constexpr int32_t kConnectingLineStyleUndo = 17;
constexpr int32_t kCustomPrint = 1;

using CellRoutine = void (*)(int32_t rung, int32_t side, int32_t column);
using FillRoutine = void (*)(int32_t end, int32_t rung, int32_t side, int32_t column);

const HoverCell& hoverCell() { return Program().hover.Hover; }

template <CellRoutine Routine>
void onCell(const CommandItem&, const frmPopupMenu&) {
    const HoverCell& cell = hoverCell();
    Routine(cell.rung, cell.side, cell.column);
}

template <CellRoutine Routine>
void onCellRedrawn(const CommandItem& item, const frmPopupMenu& menu) {
    onCell<Routine>(item, menu);
    RedrawDiagram();
}

template <FillRoutine Fill, int32_t End>
void fillLine(const CommandItem&, const frmPopupMenu&) {
    const HoverCell& cell = hoverCell();
    Fill(End, cell.rung, cell.side, cell.column);
}

// One line of the cell solid or dashed; the other keeps its style. The
// engine does not mark this change, so the edit step does.
template <int32_t Bit, bool Dashed>
void lineStyle(const CommandItem&, const frmPopupMenu&) {
    const HoverCell& cell = hoverCell();
    EditStep step;
    LadIndexCell whole{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    whole.lineStyleBits = Dashed ? whole.lineStyleBits | 1 << Bit : whole.lineStyleBits & ~(1 << Bit);
    SETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    step.Changed();
    RedrawDiagram();
}

void clearCell(const CommandItem&, const frmPopupMenu&) {
    const HoverCell& cell = hoverCell();
    EditStep step;
    ClearCell(cell.rung, cell.side, cell.column);
    step.CellsChanged({{cell.rung, cell.side}});
    RedrawDiagram();
}

void toggleWireLabelLock(const CommandItem&, const frmPopupMenu&) {
    const HoverCell& cell = hoverCell();
    LadIndexCell whole{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    whole.flags ^= kWireLabelLock;
    SETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    RedrawDiagram();
}

// The in-place text box of the pane the menu was opened in, at its scroll position.
void editDescription(const CommandItem&, const frmPopupMenu& menu) {
    const frmMain* window = Program().windows.MainWindow;
    const int32_t pane = menu.PRV_Info1;
    if (window == nullptr || pane < 0 || pane > 1) return;
    const HoverCell& cell = hoverCell();
    BeginDescriptionEdit(pane, cell.rung, cell.side, cell.column, window->HScrollWindow[pane]->value(),
                         window->VScrollWindow[pane]->value());
}

// Tests and opens on the cell the menu was opened for.
void wireColours(const CommandItem&, const frmPopupMenu& menu) {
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

void unselect(const CommandItem&, const frmPopupMenu&) { UnselectAndRedraw(); }

template <int32_t Dashed>
void areaLineStyle(const CommandItem&, const frmPopupMenu&) {
    EditStep step(kConnectingLineStyleUndo);
    SETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&Program().CurrentHighlightArea, Dashed);
    step.Changed();
    RedrawDiagram();
}

// An item that does what a main command does fires that command's id
// through the main dispatch, without a caption as a control outside the main
// menus does.
template <int32_t MainId>
void asMainCommand(const CommandItem&, const frmPopupMenu&) {
    Execute({MainId, QString(), QString()});
}

// The generated wire-style items hand on their wire style.
template <int32_t MainId>
void asMainCommandWithStyle(const CommandItem& item, const frmPopupMenu&) {
    Execute({MainId, QString(), item.parameter});
}

// The split items name the split mode they want, whatever the current one.
template <int32_t MainId, int32_t SplitMode>
void split(const CommandItem&, const frmPopupMenu&) {
    Execute({MainId, QString(), QString::number(SplitMode)});
}

void printArea(const CommandItem&, const frmPopupMenu&) {
    const HighlightArea& area = Program().CurrentHighlightArea;
    output::PrintDiagram(kCustomPrint, area.firstRung, area.firstRung + area.height - 1, area.firstColumn,
                         area.firstColumn + area.width - 1);
}

constexpr ContextRow kDiagramMenuRows[] = {
    {10, clearCell},
    {11, onCellRedrawn<DELETEALLCELLTEXT>},
    {12, toggleWireLabelLock},
    {13, onCellRedrawn<ShowSymbolConnectingLines>},
    {14, editDescription},
    {21, fillLine<FillLineLeft, 0>},
    {22, fillLine<FillLineRight, 0>},
    {23, onCell<ToggleLeftTopLine>},
    {24, lineStyle<kLeftTopDashedBit, false>},
    {25, lineStyle<kLeftTopDashedBit, true>},
    {29, fillLine<FillLineLeft, 1>},
    {30, fillLine<FillLineRight, 1>},
    {31, onCell<ToggleRightBottomLine>},
    {32, lineStyle<kRightBottomDashedBit, false>},
    {33, lineStyle<kRightBottomDashedBit, true>},
    {36, fillLine<FillLineUp, 0>},
    {37, fillLine<FillLineDown, 0>},
    {38, onCell<ToggleLeftTopLine>},
    {39, lineStyle<kLeftTopDashedBit, false>},
    {40, lineStyle<kLeftTopDashedBit, true>},
    {44, fillLine<FillLineUp, 1>},
    {45, fillLine<FillLineDown, 1>},
    {46, onCell<ToggleRightBottomLine>},
    {47, lineStyle<kRightBottomDashedBit, false>},
    {48, lineStyle<kRightBottomDashedBit, true>},
    {121, onCell<RotateTransformer>},
    {122, onCell<SelectTransformerColor>},
    {123, onCell<ShowXfmrConnectionLabels>},
    {124, onCell<DeleteTransformer>},
    {131, asMainCommand<129>},
    {132, asMainCommand<130>},
    {133, asMainCommand<132>},
    {134, unselect},
    {135, areaLineStyle<0>},
    {136, areaLineStyle<1>},
    {138, asMainCommand<137>},
    {139, printArea},
    {142, asMainCommandWithStyle<140>},
    {145, asMainCommand<143>},
    {146, asMainCommand<144>},
    {151, asMainCommand<131>},
    {152, asMainCommand<136>},
    {153, split<146, 0>},
    {154, split<147, kOneAboveTheOther>},
    {155, split<146, kSideBySide>},
    {161, onCell<projects::ShowSetRungNumber>},
    {162, onCell<FillWithRungNumbers>},
    {163, onCellRedrawn<ConfirmDeleteSymbol>},
    {171, onCellRedrawn<ConfirmDeleteSymbol>},
    {181, onCell<ConvertPowerPointToThreePhase>},
    {182, onCell<ConvertPowerPointToSinglePhase2Wire>},
    {183, onCell<ConvertPowerPointToSinglePhase3Wire>},
    {184, onCell<SelectPowerPointColor>},
    {185, wireColours},
    {186, onCell<RemovePowerPointSet>},
    {191, asMainCommand<129>},
    {192, asMainCommand<130>},
};

} // namespace

std::span<const ContextRow> DiagramContextRows() { return kDiagramMenuRows; }

} // namespace shell
