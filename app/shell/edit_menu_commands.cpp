// The diagram's Edit menu's own handlers: the drawing-object options, and
// the wire styles and wire labels of the highlighted cells.

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/drawing_object_commands.h"
#include "app/shell/command_handlers.h"
#include "tr10.h"

namespace shell::handlers {
namespace {

constexpr int32_t kUnlockedLabels = 0;
constexpr int32_t kLockAll = -1;
constexpr int32_t kUnlockAll = 0;

} // namespace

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

} // namespace shell::handlers
