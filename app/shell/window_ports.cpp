// Registers the windows' ports at start-up.

#include "app/shell/window_ports.h"

#include "app/forms/documents/documents_windows.h"
#include "app/forms/editing/editing_windows.h"
#include "app/forms/output/output_windows.h"
#include "app/forms/projects/projects_windows.h"
#include "app/forms/shell/frmStatusBar.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/forms/symbols/symbols_windows.h"

namespace shell {

void RegisterWindowPorts() {
    RegisterProgressWindows();
    documents::RegisterDocumentsWindows();
    editing::RegisterEditingWindows();
    projects::RegisterProjectsWindows();
    output::RegisterOutputWindows();
    simulation::RegisterSimulationWindows();
    symbols::RegisterSymbolsWindows();
}

} // namespace shell
