// Opens the apply dialog through the window the forms register at start-up;
// while none is registered the dialog counts as cancelled.

#include "app/output/apply_wire_labels.h"

#include "app/base/program_state.h"

namespace output {

WireLabelStart ShowApplyWireNumberLabels() {
    const auto& window = shell::Program().seams.ApplyWireNumberLabels;
    const std::optional<std::pair<int32_t, int32_t>> start = window ? window() : std::nullopt;
    if (!start) return {};
    return {false, start->first, start->second};
}

} // namespace output
