// What the program's entry installs before its start-up runs, so that a run
// of the program started another way (a test's copy of it) is the same.
#pragma once

class QApplication;

namespace shell {

// The watch for the system's signal to end, the application's name, the end
// at the main window's unload rather than at its last window's close, the
// font substitutions, the program's message boxes and file browser, the
// message log its environment may name, and the input state fed from the
// application's events.
void InstallProgramServices(QApplication& application);

} // namespace shell
