// The pending symbol editor and library services: each notes its call.

#include "app/symbols/symbols_pending.h"

#include "app/base/pending_calls.h"

namespace symbols {

using shell::NotePendingCall;

int32_t SaveSymbolToLibrary(const QString& libraryPath, const QString& symbolName) {
    NotePendingCall("SaveSymbolToLibrary", libraryPath, symbolName);
    return shell::PendingAnswer("SaveSymbolToLibrary", -1);
}

SymbolSaveAsAnswer ShowSymbolSaveAs() {
    NotePendingCall("ShowSymbolSaveAs");
    return {};
}

} // namespace symbols
