// The pending symbol editor and library services: each notes its call.

#include "app/symbols/symbols_pending.h"

#include "app/base/pending_calls.h"

namespace symbols {

using shell::NotePendingCall;

void ShowSymbolProperties() { NotePendingCall("ShowSymbolProperties"); }

} // namespace symbols
