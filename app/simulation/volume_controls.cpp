// The volume window's routines, passed on to the simulation's window port.

#include "app/simulation/volume_controls.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/simulation/simulation_window_port.h"

namespace simulation {
namespace volume_controls {

// Forwards the volume window's requests to the registered simulation window port. Each public
// function fetches the port afresh from the program state and hands it to shell::CallPort with the
// member function to run, so a port registered later is used from the next call on. The pointer is
// only borrowed: its holder keeps ownership, and it is null while the holder is empty.
SimulationWindowPort* simulationWindows() { return shell::Program().windows.SimulationWindows.get(); }

} // namespace volume_controls

shell::LoadedToolWindow LoadVolumeControlsWindow(QWidget* owner) {
    return shell::CallPort<&SimulationWindowPort::LoadVolumeControlsWindow>(volume_controls::simulationWindows(),
                                                                           owner);
}

void UpdateVolumeControlSettings() {
    shell::CallPort<&SimulationWindowPort::UpdateVolumeControlSettings>(volume_controls::simulationWindows());
}

void ShowSoundEffectsVolumeSetup(int32_t setupType) {
    shell::CallPort<&SimulationWindowPort::ShowSoundEffectsVolumeSetup>(volume_controls::simulationWindows(),
                                                                        setupType);
}

} // namespace simulation
