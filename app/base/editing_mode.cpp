// Running an editing mode in the drag loop.

#include "app/base/editing_mode.h"

#include "app/base/key_state.h"

namespace shell {

void RunEditingMode(EditingMode& mode) {
    mode.Start();
    const auto pass = [&mode] { mode.Pass(); };
    if (mode.LeftButtonOnly()) RunLeftButtonDragLoop(pass);
    else RunDragLoop(pass);
    mode.Finish();
}

void WaitForRelease() {
    ReleaseWait wait;
    RunEditingMode(wait);
}

} // namespace shell
