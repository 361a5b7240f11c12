// The pending project and diagram-file services: each notes its call.

#include "app/projects/projects_pending.h"

#include "app/base/key_state.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "tr10.h"

namespace projects {

using shell::NotePendingCall;

void StartAutosaveInterval(double secondsOfDay) { NotePendingCall("StartAutosaveInterval", secondsOfDay); }
void EnableRungColumnInsertOption() { NotePendingCall("EnableRungColumnInsertOption"); }

int CheckDiagramPassword(bool askAnyway) {
    NotePendingCall("CheckDiagramPassword", askAnyway);
    constexpr int32_t kPasswordRequiredSlot = 7;
    int32_t cancelled = 1;
    if (*ACCESSPASSWORD(0, 1, "") != '\0') cancelled = ACCESSPERMISSIONFLAG(0, kPasswordRequiredSlot, 0) != 0 ? -2 : -1;
    return shell::PendingAnswer("CheckDiagramPassword", cancelled);
}

void RecoverAutosaveCopy() { NotePendingCall("RecoverAutosaveCopy"); }

void AutoSaveIfDue() { NotePendingCall("AutoSaveIfDue"); }
void GrabDiagramClip(int32_t pane) {
    NotePendingCall("GrabDiagramClip", pane);
    shell::WaitMouseRelease();
}

LegendLoadResult LoadLegendFile(const QString& path) {
    NotePendingCall("LoadLegendFile", path);
    return {shell::PendingAnswer("LoadLegendFile", 1)};
}

} // namespace projects
