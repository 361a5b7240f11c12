// The main window's status text: what the program is doing or asks of the user.
#pragma once

#include <cstdint>

namespace shell {

// Pending: shows the status text of the code in the status panel. The
// placeholder shows nothing.
void SetStatusText(int32_t code);

} // namespace shell
