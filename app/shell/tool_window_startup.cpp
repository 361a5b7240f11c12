// The start-up steps of the main window's text boxes, magnifier and tool windows.

#include "app/shell/tool_window_startup.h"

#include "app/base/program_state.h"
#include "app/forms/shell/floating_tool_windows.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/in_place_text_boxes.h"
#include "app/forms/simulation/frmPanelButtons.h"
#include "app/forms/simulation/frmSoundEffectsVolume.h"
#include "app/projects/grid_windows.h"

namespace shell {

namespace {

constexpr int32_t kVolumeSetupType = 1;
// The volume window has no handle of its own; its marker says it is loaded.
constexpr int32_t kVolumeWindowLoaded = 1;

frmMain& mainForm() { return *Program().windows.MainWindow; }

} // namespace

void PlaceFormatTextBox() { mainForm().textEditing().PlaceFormatTextBox(); }

void GiveFormatTextBoxesToEngine() { mainForm().textEditing().GiveFormatTextBoxesToEngine(); }

void SetUpMagnifierPointer() { mainForm().toolWindows().SetUpMagnifierPointer(); }

void StartMagnifierPointer() { mainForm().toolWindows().StartMagnifierPointer(); }

void InstallToolWindowLoaders() {
    ToolWindowLoaders& loaders = Program().windows.ToolWindowLoader;
    loaders.PanelButtons = [](QWidget* owner) {
        auto* window = new frmPanelButtons(owner);
        return LoadedToolWindow{window, static_cast<int32_t>(window->hWnd())};
    };
    loaders.VolumeControls = [](QWidget* owner) {
        auto* window = new frmSoundEffectsVolume(owner);
        window->Setup(kVolumeSetupType);
        return LoadedToolWindow{window, kVolumeWindowLoaded};
    };
    loaders.GetPosition = projects::LoadGetPositionWindow;
}

} // namespace shell
