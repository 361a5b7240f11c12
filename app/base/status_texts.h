// The main window's status text: what the program is doing, chosen by a code.
#pragma once

#include <QString>
#include <cstdint>

namespace shell {

// The text of a status code 0..12; empty for any other code.
QString StatusText(int32_t code);

// Shows the status text of the code in the main window's status panel, where
// it stays until the next call.
void SetStatusText(int32_t code);

} // namespace shell
