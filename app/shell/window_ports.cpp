// Registers the windows' ports at start-up.

#include "app/shell/window_ports.h"

#include "app/forms/editing/editing_windows.h"
#include "app/forms/shell/frmStatusBar.h"

namespace shell {

void RegisterWindowPorts() {
    RegisterProgressWindows();
    editing::RegisterEditingWindows();
}

} // namespace shell
