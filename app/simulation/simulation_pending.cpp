// The pending simulation front-end services: each notes its call.

#include "app/simulation/simulation_pending.h"

#include "app/base/pending_calls.h"

namespace simulation {

void UpdateVolumeControlSettings() { shell::NotePendingCall("UpdateVolumeControlSettings"); }

} // namespace simulation
