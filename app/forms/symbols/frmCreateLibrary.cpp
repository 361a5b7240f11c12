// The create-library dialog.

#include "app/forms/symbols/symbols_windows.h"

namespace symbols {

void SymbolsWindows::ShowCreateLibrary(int32_t, const QString&, const QString&) {}

} // namespace symbols
