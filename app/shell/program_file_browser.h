// Installs the program's file browser window as the browser every part of
// the program loads.
#pragma once

namespace shell {

void InstallProgramFileBrowser();

} // namespace shell
