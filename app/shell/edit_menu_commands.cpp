// The diagram's Edit menu: undo and redo, the clipboard, the drawing-object
// options, rungs and columns, selection, templates, and the wire styles and
// wire labels of the highlighted cells.

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/drawing_object_commands.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/edit_commands.h"
#include "tr10.h"

namespace shell {
namespace {

constexpr int32_t kUnlockedLabels = 0;
constexpr int32_t kLockAll = -1;
constexpr int32_t kUnlockAll = 0;

template <int32_t Code>
void edit(const CommandItem&) {
    EditMenuCommand(Code, false);
}

// Cut, copy and paste tell whether a menu item or a shortcut ran them.
template <int32_t Code>
void editFromMenu(const CommandItem& item) {
    EditMenuCommand(Code, FromMenu(item));
}

// The options of the selected drawing objects, as a click on them opens them.
void drawingObjectOptions(const CommandItem&) { editing::ShowDrawingToolOptions(1, -1, -1); }

// A generated item of "Change The Wire Color" carries its wire style.
void changeWireStyle(const CommandItem& item) {
    CHANGEHIGHLIGHTEDCELLSWIRESTYLES(item.parameter.toInt(), &Program().CurrentHighlightArea);
    RedrawDiagram();
}

void clearWireLabels(const CommandItem&) {
    CLEARHIGHLIGHTEDCELLSWIRELABELS(&Program().CurrentHighlightArea);
    RedrawDiagram();
}

// Locks every label when any is unlocked, else unlocks them all.
void lockOrUnlockWireLabels(const CommandItem&) {
    const HighlightArea& area = Program().CurrentHighlightArea;
    const int32_t unlocked = GETTOTALHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(kUnlockedLabels, &area);
    SETHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(unlocked > 0 ? kLockAll : kUnlockAll, &area);
    RedrawDiagram();
}

constexpr CommandRow kEditMenuRows[] = {
    {127, edit<0>},
    {128, edit<1>},
    {129, editFromMenu<2>},
    {130, editFromMenu<3>},
    {131, editFromMenu<4>},
    {132, edit<5>},
    {133, drawingObjectOptions},
    {134, edit<12>},
    {135, edit<13>},
    {136, edit<14>},
    {137, edit<15>},
    {140, changeWireStyle},
    {143, clearWireLabels},
    {144, lockOrUnlockWireLabels},
};

} // namespace

std::span<const CommandRow> EditMenuRows() { return kEditMenuRows; }

} // namespace shell
