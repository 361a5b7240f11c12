// The command-state routines as the rest of the program calls them, passed
// on to the main window's command states while they are registered.

#include "app/base/command_states.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"

namespace shell {

namespace {

// The pointer is fetched anew for each call and never kept, so a window that registers or leaves
// is noticed by the next call.
CommandStateWindow* diagramStates() { return Program().windows.MainCommandStates; }
// The document states are registered apart from the diagram states, so each group of routines
// depends on its own pointer alone.
DocumentCommandStateWindow* documentStates() { return Program().windows.MainDocumentStates; }

} // namespace

void UpdateCommandStates(int32_t mode, int32_t resetLayers) {
    // No routine here tests its pointer; doing nothing without a main window rests on CallPort.
    CallPort<&CommandStateWindow::UpdateCommandStates>(diagramStates(), mode, resetLayers);
}

void UpdateSplitCommands() { CallPort<&CommandStateWindow::UpdateSplitCommands>(diagramStates()); }

void EnableDrawingToolButtons(bool enabled) {
    CallPort<&CommandStateWindow::EnableDrawingToolButtons>(diagramStates(), enabled);
}

void UpdateDocumentCommandButtons(int32_t documentKind) {
    CallPort<&DocumentCommandStateWindow::UpdateDocumentCommandButtons>(documentStates(), documentKind);
}

// The default of false for the button flag stands in the header, and C++ does not allow it to be
// repeated here.
void UpdateDocumentFormatCommands(int32_t documentKind, bool enableHeaderFooterButton) {
    CallPort<&DocumentCommandStateWindow::UpdateDocumentFormatCommands>(documentStates(), documentKind,
                                                                        enableHeaderFooterButton);
}

void UpdateDocumentMenuCommands(int32_t documentKind) {
    CallPort<&DocumentCommandStateWindow::UpdateDocumentMenuCommands>(documentStates(), documentKind);
}

void UpdateLabelToolbarCommands() {
    CallPort<&DocumentCommandStateWindow::UpdateLabelToolbarCommands>(documentStates());
}

} // namespace shell
