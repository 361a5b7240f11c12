// The tool-window routines as the rest of the program calls them, passed on
// to the main window's tool windows while they are registered.

#include "app/base/tool_windows.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"

namespace shell {

namespace {

ToolWindows* mainToolWindows() { return Program().windows.MainToolWindows; }

} // namespace

void ShowSymbolLibrary(bool show) { CallPort<&ToolWindows::ShowSymbolLibrary>(mainToolWindows(), show); }
void ShowPanelButtons(bool show) { CallPort<&ToolWindows::ShowPanelButtons>(mainToolWindows(), show); }
void ShowVolumeControls(bool show) { CallPort<&ToolWindows::ShowVolumeControls>(mainToolWindows(), show); }

void PlaceSymbolLibraryWindow(int32_t left, int32_t top, int32_t width, int32_t height) {
    CallPort<&ToolWindows::PlaceSymbolLibraryWindow>(mainToolWindows(), left, top, width, height);
}

void CloseGetPosition() { CallPort<&ToolWindows::CloseGetPosition>(mainToolWindows()); }
void SetupVistrelControl() { CallPort<&ToolWindows::SetupVistrelControl>(mainToolWindows()); }

} // namespace shell
