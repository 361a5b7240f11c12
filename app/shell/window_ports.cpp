// Registers the windows' ports at start-up.

#include "app/shell/window_ports.h"

#include "app/base/program_state.h"
#include "app/forms/documents/documents_windows.h"
#include "app/forms/editing/editing_windows.h"
#include "app/forms/output/output_windows.h"
#include "app/forms/projects/projects_windows.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmStatusBar.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/forms/symbols/symbols_windows.h"

#include <memory>

namespace shell {
namespace {

// The editing windows with the main window's toolbar band, which only the
// shell reaches; nothing moves while no main window is there.
class MainEditingWindows final : public editing::EditingWindows {
public:
    void SetToolBarPosition(int32_t position) override {
        if (frmMain* main = Program().windows.MainWindow) main->SetToolBarPosition(position);
    }
};

} // namespace

void RegisterWindowPorts() {
    RegisterProgressWindows();
    documents::RegisterDocumentsWindows();
    Program().windows.EditingWindows = std::make_shared<MainEditingWindows>();
    projects::RegisterProjectsWindows();
    output::RegisterOutputWindows();
    simulation::RegisterSimulationWindows();
    symbols::RegisterSymbolsWindows();
}

} // namespace shell
