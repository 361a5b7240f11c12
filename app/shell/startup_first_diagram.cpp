// Choosing and loading the first diagram.

#include "app/shell/startup_first_diagram.h"

#include "app/base/command_line.h"
#include "app/base/command_states.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_templates.h"
#include "tr10.h"

namespace shell {
namespace {

// The tag keeps the button's Click from acting on the change.
void releaseQuietly(RibbonButton* button) {
    button->Tag = QStringLiteral("-1");
    button->setValue(false);
    button->Tag.clear();
}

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

void SyncLayerButtons() {
    frmMain* window = Program().windows.MainWindow;
    if (window == nullptr) return;
    if (GETGLBDISPLAYGRIDLAYER() == 0) releaseQuietly(window->ribGridLayerVisible);
    if (GETGLBDISPLAYDRAWINGLAYER() == 0) {
        releaseQuietly(window->ribDrawingLayerVisible);
        UpdateCommandStates(-1, 0);
    }
}

} // namespace shell
