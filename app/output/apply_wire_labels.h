// Applying wire-number labels: the dialog that sets the label counts and the
// first label's position, as the label toolbar opens it.
#pragma once

#include <cstdint>

namespace output {

struct WireLabelStart { bool cancelled = true; int32_t column = 1; int32_t row = 1; };
WireLabelStart ShowApplyWireNumberLabels();

} // namespace output
