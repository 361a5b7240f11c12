// Running an editing mode in the drag loop.

#include "app/editing/editing_mode.h"

#include "app/base/key_state.h"

namespace editing {

void RunEditingMode(EditingMode& mode) {
    mode.Start();
    const auto pass = [&mode] { mode.Pass(); };
    if (mode.LeftButtonOnly()) shell::RunLeftButtonDragLoop(pass);
    else shell::RunDragLoop(pass);
    mode.Finish();
}

void WaitForRelease() {
    ReleaseWait wait;
    RunEditingMode(wait);
}

} // namespace editing
