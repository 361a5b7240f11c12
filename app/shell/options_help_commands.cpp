// The Options and Help commands: each opens the window or routine of the
// subsystem that owns the setting and gives the focus back to the main
// window; Help's commands ignore their errors and wait for the mouse release.

#include "app/shell/options_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/command_bar.h"
#include "app/base/data_folders.h"
#include "app/base/desktop.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/editing/diagram_size.h"
#include "app/editing/object_selection.h"
#include "app/editing/snap_grid.h"
#include "app/forms/documents/frmDownloadWizard.h"
#include "app/forms/shell/frmAbout.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/diagram_password.h"
#include "app/projects/options_windows.h"
#include "app/simulation/sound_effects.h"
#include "app/simulation/sound_setup_window.h"
#include "app/simulation/volume_controls.h"
#include "tr10.h"

#include <QAction>
#include <QFileInfo>
#include <array>
#include <utility>

namespace shell {
namespace {

using namespace platform::user;

constexpr int32_t kFontsPage = 1;
constexpr int32_t kCurrentDiagramChannels = 1;
constexpr int32_t kSoundEffectsItem = 160;
constexpr int32_t kAboutSetup = 0;

constexpr char kNewUpgradeQuestion[] =
    "You have downloaded an upgrade program for Trellisande. Would you like to run the setup for this upgrade now?";
constexpr char kEarlierUpgradeQuestion[] = "You have previously downloaded an upgrade program for Trellisande. "
                                           "Would you like to run the setup for this upgrade now?";
constexpr char kHelpFileMissing[] = "The help file cannot be found. It belongs in the program's data folder:";
constexpr char kHelpFileNotShown[] = "No program on this computer shows the help file (a compiled HTML help file, .chm):";

frmMain* optionsOwner() { return Program().windows.MainWindow; }

void focusMainWindow() {
    if (frmMain* window = optionsOwner()) {
        window->activateWindow();
        window->setFocus();
    }
}

void diagramSize() {
    editing::UnselectAndRedraw();
    editing::ShowDiagramSizeWindow();
    focusMainWindow();
}

void diagramOptions() { ShowDiagramOptions(kFontsPage); }

// No command reaches the main window while the options window loads.
void environmentOptions() {
    editing::UnselectAndRedraw();
    frmMain* window = optionsOwner();
    if (window != nullptr) window->setEnabled(false);
    std::unique_ptr<QDialog> setup = projects::LoadEnvironmentOptionsWindow();
    if (window != nullptr) window->setEnabled(true);
    projects::ShowEnvironmentOptionsWindow(*setup);
    focusMainWindow();
}

void snapToGrid() { editing::SetSnapToGrid(GETSNAPGRIDENABLED() == 0); }

void setUpSoundEffects() {
    simulation::ShowSoundEffectsSetup(kCurrentDiagramChannels);
    if (Program().toolWindows.VolumeWindowMarker != 0) simulation::UpdateVolumeControlSettings();
}

void toggleSoundEffects() {
    const CommandBar* bar = Program().windows.MainMenu;
    const QAction* item = bar != nullptr ? bar->find(kSoundEffectsItem) : nullptr;
    simulation::SetSoundEffectsEnabled(item == nullptr || !item->isChecked());
}

void projectOptions() {
    editing::UnselectAndRedraw();
    projects::ShowProjectOptionsWindow();
    focusMainWindow();
}

// The help file goes to the desktop's viewer; a missing file, or one no
// viewer takes, is named in a message.
void helpIndex() {
    const QString helpFile = ReadableDataPath(Program().ApplicationFolders.HelpFile);
    const char* fault = !QFileInfo(helpFile).isFile() ? kHelpFileMissing
                        : OpenDocument(helpFile) != 0   ? kHelpFileNotShown
                                                        : nullptr;
    if (fault != nullptr) AppMsgBox(QString(fault) + CrLf2 + helpFile, MB_ICONEXCLAMATION);
}

// A downloaded upgrade program is never started from here: Yes opens the
// folder that holds it, so that the user can check it before running it.
void downloadWizard() {
    frmDownloadWizard wizard(optionsOwner());
    wizard.exec();
    if (wizard.PRV_UpgradeEXEPath.isEmpty()) return;
    const char* question = wizard.PRV_UpgradeEXEType != 0 ? kNewUpgradeQuestion : kEarlierUpgradeQuestion;
    if (AppMsgBox(question, MB_YESNO | MB_ICONQUESTION, "Download Wizard") == IDYES) {
        OpenDocument(QFileInfo(wizard.PRV_UpgradeEXEPath).absolutePath());
    }
}

void aboutBox() {
    frmAbout about(optionsOwner());
    about.Setup(kAboutSetup);
    about.exec();
}

using Command = void (*)();

constexpr std::array<std::pair<int32_t, Command>, 7> kOptionsCommands = {{
    {0, diagramSize},
    {1, diagramOptions},
    {2, environmentOptions},
    {3, snapToGrid},
    {4, setUpSoundEffects},
    {5, toggleSoundEffects},
    {6, projectOptions},
}};

constexpr std::array<std::pair<int32_t, Command>, 3> kHelpCommands = {{
    {0, helpIndex},
    {2, downloadWizard},
    {4, aboutBox},
}};

template <size_t Count>
Command commandOf(const std::array<std::pair<int32_t, Command>, Count>& commands, int32_t code) {
    for (const auto& [commandCode, command] : commands) {
        if (commandCode == code) return command;
    }
    return nullptr;
}

} // namespace

void OptionsMenuCommand(int32_t code) {
    if (const Command command = commandOf(kOptionsCommands, code)) command();
}

void HelpMenuCommand(int32_t code) {
    const Command command = commandOf(kHelpCommands, code);
    if (command == nullptr) return;
    try {
        command();
    } catch (...) {
        // Help shows nothing of its own failures.
    }
    WaitMouseRelease();
}

void ShowDiagramOptions(int32_t page) {
    editing::UnselectAndRedraw();
    projects::ShowDiagramOptionsWindow(page);
    focusMainWindow();
}

} // namespace shell
