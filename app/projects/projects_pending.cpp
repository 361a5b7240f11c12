// The pending project and diagram-file services: each notes its call.

#include "app/projects/projects_pending.h"

#include "app/base/key_state.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace projects {

using shell::NotePendingCall;

void EnableRungColumnInsertOption() { NotePendingCall("EnableRungColumnInsertOption"); }

void GrabDiagramClip(int32_t pane) {
    NotePendingCall("GrabDiagramClip", pane);
    shell::WaitMouseRelease();
}

} // namespace projects
