// Running an editing mode in the drag loop.

#include "app/editing/editing_mode.h"

#include "app/base/key_state.h"

namespace editing {

void RunEditingMode(EditingMode& mode) {
    mode.Start();
    shell::RunDragLoop([&mode] { mode.Pass(); });
    mode.Finish();
}

void WaitForRelease() {
    ReleaseWait wait;
    RunEditingMode(wait);
}

} // namespace editing
