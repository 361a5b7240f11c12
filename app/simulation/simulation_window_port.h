// The windows of the simulation front end as its routines reach them: one
// method per window routine, named as the routine. The simulation windows
// implement it and start-up registers them; each routine of the same name
// passes its call on, doing nothing while no port is registered.
#pragma once

#include <cstdint>

namespace simulation {

class SimulationWindowPort {
public:
    virtual ~SimulationWindowPort() = default;

    // The panel buttons window; nothing while it is not loaded.
    virtual void RefreshPanelButtonLabels() = 0;
    virtual void SetPanelButtonsDisplayMode(int32_t mode) = 0;
};

} // namespace simulation
