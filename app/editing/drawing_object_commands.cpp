// Deleting the selected drawing objects.

#include "app/editing/drawing_object_commands.h"

#include "app/base/diagram_state.h"
#include "app/editing/editing_pending.h"
#include "app/editing/input_pending.h"
#include "tr10.h"

#include <cstdint>

namespace editing {

namespace drawing_objects {

constexpr int32_t kDrawingLayer = 0;

// A single selection, a multiple one or its group container.
bool anySelected() {
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(kDrawingLayer); ++n) {
        const int32_t status = GETDRAWINGOBJECTSTATUS(kDrawingLayer, n);
        if (status == 1 || status == 2 || status == 4) return true;
    }
    return false;
}

}  // namespace drawing_objects

void DeleteSelectedDrawingObjects() {
    const bool deleting = drawing_objects::anySelected();
    SETSNAPGRIDVISIBLE(0);
    DELETEDOGROUPCONTAINER();
    DELETEHIGHLIGHTEDDRAWOBJECTS();
    ShowDrawingToolOptions(0, -1, -1);
    SetCrosshairCursor();
    if (deleting) shell::SetDiagramModified();
}

}  // namespace editing
