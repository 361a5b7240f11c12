// The pending project and diagram-file services: each notes its call.

#include "app/projects/projects_pending.h"

#include "app/base/key_state.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"

namespace projects {

using shell::NotePendingCall;

void LoadProjectTemplate(const QString& path) { NotePendingCall("LoadProjectTemplate", path); }
void LoadSymbolLibraryList(const QString& folder) { NotePendingCall("LoadSymbolLibraryList", folder); }
void EnableRungColumnInsertOption() { NotePendingCall("EnableRungColumnInsertOption"); }
void SizeTemplateSoundChannels() { NotePendingCall("SizeTemplateSoundChannels"); }

bool ShowNewProjectWizard(QString& templatePath) {
    NotePendingCall("ShowNewProjectWizard");
    const auto& answer = shell::Program().pendingWindows.NewProjectTemplate;
    if (answer) templatePath = *answer;
    return answer.has_value();
}

void GrabDiagramClip(int32_t pane) {
    NotePendingCall("GrabDiagramClip", pane);
    shell::WaitMouseRelease();
}

} // namespace projects
