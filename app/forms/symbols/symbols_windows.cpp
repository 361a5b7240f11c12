// The symbol windows registered as the symbols subsystem's window port.

#include "app/forms/symbols/symbols_windows.h"

#include "app/base/program_state.h"

#include <memory>

namespace symbols {

void RegisterSymbolsWindows() { shell::Program().windows.SymbolsWindows = std::make_shared<SymbolsWindows>(); }

} // namespace symbols
