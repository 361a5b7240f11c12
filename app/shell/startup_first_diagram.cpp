// Choosing and loading the first diagram.

#include "app/shell/startup_first_diagram.h"

#include "app/base/command_line.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/projects/new_diagram.h"
#include "app/projects/projects_pending.h"
#include "app/shell/startup_pending.h"

namespace shell {
namespace {

void openOverNewDiagram(const QString& path) {
    projects::NewDiagram(false, false);
    projects::OpenDiagram(path);
    projects::SetLayerDefaults();
}

} // namespace

void LoadFirstDiagram(const FirstDiagramRequest& request) {
    if (!request.recoveryFile.isEmpty()) {
        openOverNewDiagram(request.recoveryFile);
        return;
    }
    const QString commandLinePath = CommandLineDiagramPath(request.arguments);
    if (!commandLinePath.isEmpty()) {
        openOverNewDiagram(commandLinePath);
        return;
    }
    const QString loadSwitch = CommandLineSwitch(request.arguments, "/load");
    if (!loadSwitch.isEmpty()) {
        openOverNewDiagram(loadSwitch);
        return;
    }
    const bool noAutoLoad = !CommandLineSwitch(request.arguments, "/noautoload").isEmpty();
    if (Program().Settings.lastDiagramName.trimmed().isEmpty() || !Program().Settings.loadLastDiagram || noAutoLoad) {
        projects::SetLayerDefaults();
        projects::LoadProjectTemplate(CombinePath(Program().ApplicationFolders.ProjectWizardFolder, "Default.tpw"));
        projects::NewDiagram(false, false);
        return;
    }
    projects::NewDiagram(false, false);
    ReadLastDiagramName();
    projects::OpenDiagram(Program().Settings.lastDiagramName);
    if (Program().Settings.lastDiagramName.trimmed().isEmpty()) {
        projects::SetLayerDefaults();
        return;
    }
    SyncLayerButtons();
}

} // namespace shell
