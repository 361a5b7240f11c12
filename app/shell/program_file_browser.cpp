// The program's file browser, owned by the main window while it lives.

#include "app/shell/program_file_browser.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmLoad.h"
#include "app/forms/shell/frmMain.h"

namespace shell {

void InstallProgramFileBrowser() {
    Program().seams.LoadFileBrowser = [] { return std::make_unique<frmLoad>(Program().windows.MainWindow); };
}

} // namespace shell
