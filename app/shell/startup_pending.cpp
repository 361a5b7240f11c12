// The pending start-up steps: each notes its call.

#include "app/shell/startup_pending.h"

#include "app/base/pending_calls.h"

namespace shell {

void SizeWireStyleDropDown() { NotePendingCall("SizeWireStyleDropDown"); }
void SyncLayerButtons() { NotePendingCall("SyncLayerButtons"); }

} // namespace shell
