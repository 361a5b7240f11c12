// Diagram settings that the pane geometry keeps in the engine state.
#pragma once

#include <cstdint>

namespace tr10::state {

struct GeometrySettings {
    // How description boxes are placed: layout 0 or 1; any other value
    // leaves their height to the caller.
    int32_t textLayoutType = 0;
};

GeometrySettings& geometrySettings();

} // namespace tr10::state
