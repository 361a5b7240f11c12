// The renderer's own settings in the engine state: the display flags, the
// snap-grid steps and the view of the simulation it draws from.
#pragma once

#include "tr10/pane_records.h"

#include <cstdint>

namespace tr10::render {
class PowerView;
}

namespace tr10::state {

// Every value is 0 when the engine is loaded.
struct RenderState {
    int32_t outlines = 0;
    int32_t snapGridVisible = 0;
    int32_t snapGridEnabled = 0;
    int32_t snapGridColour = 0;
    SnapGridValue snapSteps{};  // at 100 %
    const render::PowerView* powerView = nullptr;  // not owned; null: the engine's own
};

RenderState& rendering();

} // namespace tr10::state
