// The pending project and diagram-file services: each notes its call.

#include "app/projects/projects_pending.h"

#include "app/base/key_state.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace projects {

using shell::NotePendingCall;

void LoadProjectTemplate(const QString& path) { NotePendingCall("LoadProjectTemplate", path); }
void OpenDiagram(const QString& path) { NotePendingCall("OpenDiagram", path); }
void UpdateDiagramTitle(const QString& name) { NotePendingCall("UpdateDiagramTitle", name); }
void ClearDiagramModified() { NotePendingCall("ClearDiagramModified"); }
void LoadDiagramTextStyles() { NotePendingCall("LoadDiagramTextStyles"); }
void RebuildRecentFilesMenu() { NotePendingCall("RebuildRecentFilesMenu"); }
void StartAutosaveInterval(double secondsOfDay) { NotePendingCall("StartAutosaveInterval", secondsOfDay); }
void EnableRungColumnInsertOption() { NotePendingCall("EnableRungColumnInsertOption"); }
void SizeTemplateSoundChannels() { NotePendingCall("SizeTemplateSoundChannels"); }

int CheckDiagramPassword(bool askAnyway) {
    NotePendingCall("CheckDiagramPassword", askAnyway);
    return shell::PendingAnswer("CheckDiagramPassword", 1);
}

bool SaveCurrentDiagram(const QString& folder, const QString& name) {
    NotePendingCall("SaveCurrentDiagram", folder, name);
    return shell::PendingAnswer("SaveCurrentDiagram", 1) != 0;
}

void RecoverAutosaveCopy() { NotePendingCall("RecoverAutosaveCopy"); }

bool ShowNewProjectWizard(QString& templatePath) {
    NotePendingCall("ShowNewProjectWizard");
    const auto& answer = shell::Program().pendingWindows.NewProjectTemplate;
    if (answer) templatePath = *answer;
    return answer.has_value();
}

void AutoSaveIfDue() { NotePendingCall("AutoSaveIfDue"); }
void GrabDiagramClip(int32_t pane) {
    NotePendingCall("GrabDiagramClip", pane);
    shell::WaitMouseRelease();
}

} // namespace projects
