// The "Apply Wire Numbers To Labels" dialog as the label toolbar opens it:
// the starting position it returns unless it was cancelled. It opens through
// the output window port; while none is registered it counts as cancelled.
#pragma once

#include <cstdint>

namespace output {

struct WireLabelStart { bool cancelled = true; int32_t column = 1; int32_t row = 1; };
WireLabelStart ShowApplyWireNumberLabels();

} // namespace output
