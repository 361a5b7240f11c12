// The simulation front end's windows as its routines reach them: its window
// port, each method defined beside the window it works on.
#pragma once

#include "app/simulation/simulation_window_port.h"

namespace simulation {

class SimulationWindows : public SimulationWindowPort {
public:
    void RefreshPanelButtonLabels() override;
    void SetPanelButtonsDisplayMode(int32_t mode) override;
};

// Makes these windows the simulation front end's window port; start-up calls it.
void RegisterSimulationWindows();

} // namespace simulation
