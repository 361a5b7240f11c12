// Shows the system's message boxes as Qt dialogs.
#pragma once

namespace shell {

// Routes every message box of the process (program and engine) to QMessageBox.
void installQtMessageBoxPresenter();

} // namespace shell
