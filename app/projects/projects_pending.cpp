// The pending project and diagram-file services: each notes its call.

#include "app/projects/projects_pending.h"

#include "app/base/key_state.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace projects {

using shell::NotePendingCall;

void GrabDiagramClip(int32_t pane) {
    NotePendingCall("GrabDiagramClip", pane);
    shell::WaitMouseRelease();
}

LegendLoadResult LoadLegendFile(const QString& path) {
    NotePendingCall("LoadLegendFile", path);
    return {shell::PendingAnswer("LoadLegendFile", 1)};
}

} // namespace projects
