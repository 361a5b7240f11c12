// The links through which a lower subsystem reaches a higher one, registered
// once at start-up by the subsystems that implement them.
#pragma once

namespace shell {

// Editing's services of projects, the library browser's cell filling and
// the documents' link services.
void RegisterSubsystemLinks();

} // namespace shell
