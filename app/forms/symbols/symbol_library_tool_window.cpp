// The symbol library window as the modal windows that block it see it.

#include "app/base/blocked_tool_windows.h"
#include "app/base/program_state.h"
#include "app/forms/symbols/frmSymbolLibrary.h"

namespace shell {

QWidget* SymbolLibraryToolWindow() { return Program().windows.SymbolLibraryWindow; }

} // namespace shell
