// The rung and column insertion window's work: its drawing-object setting
// and its apply, each an undoable edit of its own kind.

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/wait_pointer.h"
#include "app/editing/edit_step.h"
#include "app/editing/rung_column_editing.h"
#include "app/projects/grid_windows.h"

#include <array>

namespace projects {
namespace rung_column_changes {

constexpr int32_t kRungMode = 1;
constexpr int32_t kColumnMode = 2;

// One apply of the window: its undo kind and the operation at n.
struct RungColumnAction {
    int32_t undoKind;
    bool (*operation)(int32_t n);
};

// By insert (0) or delete (1), then rung (0) or column (1).
const std::array<std::array<RungColumnAction, 2>, 2> kActions{{
    {{{4, editing::InsertEmptyRung}, {6, editing::InsertEmptyColumn}}},
    {{{5, [](int32_t n) { return editing::DeleteRungOrColumn(kRungMode, n); }},
      {7, [](int32_t n) { return editing::DeleteRungOrColumn(kColumnMode, n); }}}},
}};

} // namespace rung_column_changes

void EnableRungColumnInsertOption() { shell::Program().toolWindows.RungColumn.UpdateDrawingObjectPositions = true; }

void ApplyRungColumnChange(int32_t insertDelete, int32_t colRung, int32_t n) {
    const shell::WaitPointer hourglass;
    const auto& action = rung_column_changes::kActions[insertDelete != 0 ? 1 : 0][colRung != 0 ? 1 : 0];
    editing::EditStep step(action.undoKind);
    // The engine's block move marks nothing modified: the step does, so the change is saved.
    if (action.operation(n)) step.Changed();
    shell::RedrawDiagram();
}

} // namespace projects
