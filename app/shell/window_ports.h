// The ports through which the lower layers open the program's windows,
// registered once at start-up: the progress window's loader and the
// subsystems' window ports, the print preview's loader.
#pragma once

namespace shell {

void RegisterWindowPorts();

} // namespace shell
