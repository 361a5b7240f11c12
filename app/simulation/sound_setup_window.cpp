// The channel setup window, passed on to the simulation's window port.

#include "app/simulation/sound_setup_window.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/simulation/simulation_window_port.h"

namespace simulation {

void ShowSoundEffectsSetup(int32_t setupType) {
    shell::CallPort<&SimulationWindowPort::ShowSoundEffectsSetup>(shell::Program().windows.SimulationWindows.get(),
                                                                  setupType);
}

} // namespace simulation
