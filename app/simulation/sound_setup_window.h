// The sound-effect channel setup window as the Options command and the new
// project wizard open it, through the simulation front end's window port.
#pragma once

#include <cstdint>

namespace simulation {

// The channel setup window over the diagram's channels (setup type 1) or
// the project template's (0), shown modally; nothing while no port is registered.
void ShowSoundEffectsSetup(int32_t setupType);

} // namespace simulation
