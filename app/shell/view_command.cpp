// The View commands: split modes, tool windows, layers and the snap grid.
// The layer and reference-box toggles turn the engine's flag over; their
// band buttons then show it.

#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/tool_windows.h"
#include "app/base/view_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/layer_buttons.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/view_commands.h"
#include "tr10.h"

namespace shell {
namespace {

// The mode is set before the windows are resized, and the redraw comes last so that it draws into
// the new layout.
void changeSplitMode(frmMain& window, int32_t mode) {
    window.SetSplitMode(mode);
    ResizeDiagramWindows(false, false, true);
    RedrawDiagram();
}

// The result doubles as the wanted state: a hidden window gives true, which the caller passes on
// as "show". The index is not checked, so it must be a valid entry of the table.
bool placementHidden(int32_t toolWindow) { return Program().tables.ToolWindowPlacement[toolWindow].visible == 0; }

void toggleSymbolLibrary() {
    frmSymbolLibrary* library = Program().windows.SymbolLibraryWindow;
    // A library window that does not exist counts as hidden, so the command asks for it to be
    // shown.
    ShowSymbolLibrary(library == nullptr || !library->isVisible());
    // Cell-fill mode ends on showing and on hiding alike. The pointer was read before the call
    // above, so a window first created by that call is not touched here.
    if (library != nullptr) library->LibraryFillCellMode = false;
}

} // namespace

void ViewCommand(int32_t code) {
    frmMain* window = Program().windows.MainWindow;
    const int32_t split = Program().views.SplitMode;
    switch (code) {
    case 0:
        // Choosing the mode already in force does nothing, which spares a resize and redraw.
        // Turning a split off again is left to code 10.
        if (window != nullptr && split != kSideBySide) changeSplitMode(*window, kSideBySide);
        break;
    case 1:
        if (window != nullptr && split != kOneAboveTheOther) changeSplitMode(*window, kOneAboveTheOther);
        break;
    case 2: ShowVolumeControls(placementHidden(kVolumeWindow)); break;
    case 3: ShowPanelButtons(placementHidden(kPanelButtonsWindow)); break;
    case 4: toggleSymbolLibrary(); break;
    case 5:
        // The new state comes from the engine's flag and not from the button: flag 0 asks for the
        // layer to be shown, any other value for it to be hidden.
        if (window != nullptr) window->layerButtons().SetGridLayerVisible(GETGLBDISPLAYGRIDLAYER() == 0);
        break;
    case 6:
        if (window != nullptr) window->layerButtons().SetReferenceBoxes(GETGLBDISPLAYOUTLINES() == 0);
        break;
    case 7:
        if (window != nullptr) window->layerButtons().SetDrawingLayerVisible(GETGLBDISPLAYDRAWINGLAYER() == 0);
        break;
    case 8:
        // Any value other than 0 counts as visible and becomes 0, while 0 becomes 1. No button is
        // set here, so only the redraw makes the change show.
        SETSNAPGRIDVISIBLE(GETSNAPGRIDVISIBLE() != 0 ? 0 : 1);
        RedrawDiagram();
        break;
    case 10:
        if (window != nullptr && split != 0) changeSplitMode(*window, 0);
        break;
    default: break;
    }
}

} // namespace shell
