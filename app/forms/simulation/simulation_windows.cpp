// The simulation windows registered as the simulation front end's window port.

#include "app/forms/simulation/simulation_windows.h"

#include "app/base/program_state.h"

#include <memory>

namespace simulation {

void RegisterSimulationWindows() {
    shell::Program().windows.SimulationWindows = std::make_shared<SimulationWindows>();
}

} // namespace simulation
