// The pending project and diagram-file services: each notes its call.

#include "app/projects/projects_pending.h"

#include "app/base/pending_calls.h"

namespace projects {

using shell::NotePendingCall;

void EnableRungColumnInsertOption() { NotePendingCall("EnableRungColumnInsertOption"); }

} // namespace projects
