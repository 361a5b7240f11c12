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

#include <QDir>

namespace shell {
namespace {

// The tag keeps the button's Click from acting on the change.
void releaseQuietly(RibbonButton* button) {
    button->Tag = QStringLiteral("-1");
    button->setValue(false);
    // Cleared only after setValue, so the mark covers this one change and does not hold back later
    // clicks on the same button.
    button->Tag.clear();
}

// A relative path of the command line names a file of the folder the program was started in.
QString fromStartFolder(const FirstDiagramRequest& request, const QString& path) {
    // With no start folder a relative path passes through unchanged and is then resolved against
    // the current folder. Otherwise start folder "C:/work" and path "a/../b" give "C:/work/b".
    if (request.startFolder.isEmpty() || path.isEmpty() || !QDir::isRelativePath(path)) return path;
    return QDir::cleanPath(QDir(request.startFolder).absoluteFilePath(path));
}

// The layer defaults are set after the open, whether or not it succeeded, so they override the
// layer flags the diagram brought with it. The last diagram does not come through here and keeps
// its own.
void openOverNewDiagram(const QString& path) {
    projects::NewDiagram(false, false);
    projects::OpenDiagram(path);
    projects::SetLayerDefaults();
}

} // namespace

// The sources are tried in a fixed order and the first one named wins: recovery copy, diagram
// path, /load, last diagram. Each branch returns even when its file did not open, so a failed open
// does not fall through to the next source.
void LoadFirstDiagram(const FirstDiagramRequest& request) {
    if (!request.recoveryFile.isEmpty()) {
        openOverNewDiagram(request.recoveryFile);
        return;
    }
    const QString commandLinePath = CommandLineDiagramPath(request.arguments, request.startFolder);
    if (!commandLinePath.isEmpty()) {
        openOverNewDiagram(fromStartFolder(request, commandLinePath));
        return;
    }
    const QString loadSwitch = CommandLineSwitch(request.arguments, "/load");
    if (!loadSwitch.isEmpty()) {
        openOverNewDiagram(fromStartFolder(request, loadSwitch));
        return;
    }
    // Read only after the path and /load branches have returned, so this switch holds back the
    // last diagram but not a file named on the command line.
    const bool noAutoLoad = !CommandLineSwitch(request.arguments, "/noautoload").isEmpty();
    if (Program().Settings.lastDiagramName.trimmed().isEmpty() || !Program().Settings.loadLastDiagram || noAutoLoad) {
        projects::SetLayerDefaults();
        projects::LoadProjectTemplate(CombinePath(Program().ApplicationFolders.ProjectWizardFolder, "Default.tpw"));
        projects::NewDiagram(false, false);
        return;
    }
    projects::NewDiagram(false, false);
    // The name is read again after NewDiagram, so the open uses the name as it stands now and not
    // the one tested above.
    ReadLastDiagramName();
    projects::OpenDiagram(Program().Settings.lastDiagramName);
    // A last diagram that did not open leaves a new diagram without a file.
    if (Program().session.CurrentDiagramPath.isEmpty()) {
        projects::SetLayerDefaults();
        return;
    }
    SyncLayerButtons();
}

// Works in one direction only: a hidden layer releases its button, but a shown layer does not
// press one. It therefore relies on the buttons being pressed beforehand.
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
