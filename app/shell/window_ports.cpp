// Registers the windows' ports at start-up.

#include "app/shell/window_ports.h"

#include "app/forms/shell/frmStatusBar.h"

namespace shell {

void RegisterWindowPorts() {
    RegisterProgressWindows();
}

} // namespace shell
