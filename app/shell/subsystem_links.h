// The links through which a lower subsystem reaches a higher one, registered
// once at start-up by the subsystems that implement them.
#pragma once

namespace shell {

// Editing's services of projects and the library browser's cell filling.
void RegisterSubsystemLinks();

} // namespace shell
