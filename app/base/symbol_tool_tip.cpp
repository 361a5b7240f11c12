// The reset of the library's hover tip through the registered library.

#include "app/base/symbol_tool_tip.h"

#include "app/base/program_state.h"

namespace shell {

void ResetSymbolToolTip() {
    if (SymbolToolTipHost* library = Program().windows.ToolTipHost) library->ResetToolTip();
}

} // namespace shell
